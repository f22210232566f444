/*
 * Keeps the ball in play: it limits its vertical speed at each physics step, adds a kick when a
 * car hits it, and brings it back from goals and from zones off the pitch. Both kinds of zone go
 * through `MoveTo`, which stops the ball first so that it doesn't carry its old speed to the new
 * place.
 */
#include "game/gameplay/SoccerBall.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "game/Layers.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GP_Soccer.h"
#include "game/gameplay/TrackObjects.h"

namespace ruvo {

void SoccerBall::ResetPosition() {
    if (resetPosition) MoveTo(resetPosition->Position());
}

void SoccerBall::MoveTo(Vec3 position) {
    rb->Stop();
    Owner().SetPosition(position);
}

void SoccerBall::OnPhysicsStep() {
    const Vec3 velocity = rb->Velocity();
    if (velocity.y < min || velocity.y > max) rb->SetVelocity({velocity.x, Clamp(velocity.y, min, max), velocity.z});
}

void SoccerBall::OnContactBegin(const Contact& contact) {
    constexpr float kPlainHit = 14, kHardestHit = 30; // metres a second
    if (ac) ac->Play();
    if (!IsCar(contact.Tag())) return;
    // The impulse grows with the square of the speed up to the cap, since `strength` multiplies
    // the velocity again. At 7 m/s the factor is 0.5, at 14 it is 1, and from 30 on it stays near
    // 2.14.
    const float strength = Min(Length(contact.relativeVelocity), kHardestHit) / kPlainHit;
    rb->AddForce(contact.relativeVelocity * (_power * strength), ForceMode::Impulse);
}

void SoccerGoal::OnTriggerEnter(Collider& other) {
    constexpr float kKickOffShift = 70; // metres from the middle
    if (other.Tag() != Tags::kSoccerBall) return;
    const float shift = GP::OnSoccer() ? (isPlayer ? kKickOffShift : -kKickOffShift) : 0;
    SoccerBall::ins()->MoveTo(resetBallPosition->Position() + resetBallPosition->Forward() * shift);
    if (ac) ac->Play();
    if (GP::OnSoccer()) GP_Soccer::ins()->GetPoint(isPlayer);
}

void SoccerOut::OnTriggerEnter(Collider& other) {
    if (other.Tag() == Tags::kSoccerBall) SoccerBall::ins()->MoveTo(resetBallPosition->Position());
}

} // namespace ruvo
