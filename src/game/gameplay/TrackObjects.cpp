/*
 * Lets track objects act on the cars that touch them: blasts, pushes and nitro. The handlers go by
 * the tag of the touching collider; for speed and nitro the player is served through the shared
 * controller, opponents through SpawnCar's helpers. Barrels and nitro zones switch themselves off
 * by a flag that a timer sets again.
 */
#include "game/gameplay/TrackObjects.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Animator.h"
#include "game/Layers.h"
#include "game/gameplay/SpawnCar.h"
#include "game/vehicle/Kovra_CarControllerV3.h"

namespace ruvo {

bool IsCar(const std::string& tag) { return tag == Tags::kCurrentCar || tag == Tags::kOpponent; }

void Blast(Vec3 center, float radius, float newtons, LayerMask layers) {
    constexpr int kMostBodies = 5;
    for (const Collider* collider : Physics::OverlapSphere(center, radius, layers, kMostBodies)) {
        // Colliders without a rigid body cannot be pushed and are passed over.
        if (Rigidbody* body = collider->Body()) body->AddExplosionForce(newtons, center, radius);
    }
}

// One assignment drives both, so the barrel is seen exactly when it can explode.
void Race_Barrel::Arm(bool armed) { SetShown(obj, canExplosion = armed); }

void Race_Barrel::OnTriggerEnter(Collider& other) {
    if (!canExplosion || !IsCar(other.Tag())) return;
    // Disarmed first, so that further touches in the next five seconds do nothing.
    Arm(false);
    Blast(Owner().Position(), radius, power, mask);
    if (particle) particle->Play();
    if (ac) ac->Play();
    CallAfter(Seconds(5), [this] { Arm(true); });
}

void Race_Speed::OnTriggerEnter(Collider& other) {
    if (other.Tag() == Tags::kCurrentCar) SpawnCar::PlayerController()->SpeedForce(SpawnCar::kPickUp);
    if (other.Tag() == Tags::kOpponent) SpawnCar::ins()->SpeedForceHelper(&other.BodyObject());
}

void Spring::OnTriggerEnter(Collider& other) {
    if (!IsCar(other.Tag()) || !other.Body()) return;
    other.Body()->AddForce(kUp * power, ForceMode::Acceleration);
    PlayState(anim, "1");
}

void NosFiller::OnTriggerEnter(Collider& other) {
    if (!canFill) return;
    // An opponent is served only while the zone is ready, but does not start its two seconds of
    // rest.
    if (other.Tag() == Tags::kOpponent) SpawnCar::ins()->AddNosHelper(&other.BodyObject());
    if (other.Tag() != Tags::kCurrentCar) return;
    SpawnCar::PlayerController()->AddNosForce(SpawnCar::kPickUp);
    canFill = false;
    CallAfter(Seconds(2), [this] { canFill = true; });
}

} // namespace ruvo
