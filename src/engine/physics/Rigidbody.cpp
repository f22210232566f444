/*
 * Gathers pushes and sets velocities on a Bullet body. Velocities reach the Bullet state at once,
 * while forces and torques add up in `push`, `spin` and `twist` until Body::ApplyPushes spends
 * them. A kinematic body ignores both; a push or a nonzero velocity wakes a sleeper.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Time.h"
#include "engine/physics/detail/World.h"

namespace ruvo {

using namespace physics;

namespace {

// Turns a lasting push into its sum over one step; the two sudden modes count in full.
float Duration(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Time::kStep : 1; }
bool HeedsMass(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Impulse; }

} // namespace

Rigidbody::Rigidbody(float kilograms) : mass(kilograms), body_(std::make_unique<Body>(*this)) {}
Rigidbody::~Rigidbody() = default;

Vec3 Rigidbody::Velocity() const { return FromBullet(body_->state.getLinearVelocity()); }
Vec3 Rigidbody::AngularVelocity() const { return FromBullet(body_->state.getAngularVelocity()); }

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (isKinematic) return;
    body_->state.setLinearVelocity(ToBullet(velocity));
    if (velocity != Vec3{}) WakeUp();
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (isKinematic) return;
    body_->state.setAngularVelocity(ToBullet(velocity));
    if (velocity != Vec3{}) WakeUp();
}

void Rigidbody::Stop() {
    body_->state.setLinearVelocity({0, 0, 0});
    body_->state.setAngularVelocity({0, 0, 0});
    body_->push = body_->spin = body_->twist = {};
}

Vec3 Rigidbody::CenterOfMass() const {
    World::Current();
    return body_->centerOfMass;
}

void Rigidbody::SetCenterOfMass(Vec3 local) {
    // From now on Reshape leaves the centre alone when colliders come or go.
    body_->centerGiven = true;
    body_->SetCenterOfMass(local);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (isKinematic) return;
    // The mass is taken now, not when the push acts: an impulse of 10 on 2 kg adds 5 m/s to
    // `push`.
    body_->push += force * (Duration(mode) / (HeedsMass(mode) ? mass : 1));
    WakeUp();
}

// `twist` is an angular impulse that still has to pass through the inertia, `spin` a plain change
// of angular velocity.
void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (isKinematic) return;
    (HeedsMass(mode) ? body_->twist : body_->spin) += torque * Duration(mode);
    WakeUp();
}

void Rigidbody::AddRelativeForce(Vec3 force, ForceMode mode) { AddForce(Owner().Rotation() * force, mode); }
void Rigidbody::AddRelativeTorque(Vec3 torque, ForceMode mode) { AddTorque(Owner().Rotation() * torque, mode); }

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 point) {
    AddForce(force);
    AddTorque(Cross(point - Owner().Position() - Owner().Rotation() * CenterOfMass(), force));
}

void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius, ForceMode mode) {
    const Vec3 away = Owner().Position() + Owner().Rotation() * CenterOfMass() - center;
    const Vec3 direction = Normalized(away);
    // At 4 m with a radius of 10 the share is 0.6; a radius of zero or less gives the full force
    // at any distance.
    const float share = radius > 0 ? 1 - Clamp01(Length(away) / radius) : 1;
    AddForce((direction == Vec3{} ? kUp : direction) * (force * share), mode);
}

void Rigidbody::Sleep() { Service<World>().PutToSleep(*body_); }

void Rigidbody::WakeUp() {
    body_->restTime = 0;
    if (body_->asleep) Service<World>().Wake(*body_);
}

bool Rigidbody::IsSleeping() const { return body_->asleep; }

void Rigidbody::OnEnable() {
    Service<World>().Add(*body_);
    // Colliders that were there first have counted as static so far.
    for (Collider* collider : Owner().AllInChildren<Collider>()) {
        if (!collider->ActiveAndEnabled()) continue;
        collider->OnDisable();
        collider->OnEnable();
    }
}

void Rigidbody::OnDisable() {
    Service<World>().Remove(*body_);
    // Enter does not clear velocities or pushes, so without this they would return when the body
    // is enabled again.
    Stop();
}

void Rigidbody::OnMoved() {
    // `showing` marks the moves made by Body::Show, which must not count as teleports.
    if (body_->inWorld && !body_->showing) Service<World>().Displace(*body_);
}

} // namespace ruvo
