/*
 * Keeps the object's pose, the Bullet state and the fixtures in their search trees in step with
 * each other. Place carries `current` into the state, Advance carries the state back into
 * `current`, and both take the fixtures along. Show writes a pose to the object and remembers it
 * in `shown_`, by which FollowObject later knows what someone else has moved. UpdateMass has to
 * come before ApplyPushes, since `twist` acts through the inertia.
 */
#include "engine/physics/detail/Body.h"

#include <LinearMath/btTransformUtil.h>

#include "engine/physics/Physics.h"

namespace ruvo::physics {
namespace {

/// 1 for each of three axes that is free; `xBit` is the first of their flags.
btVector3 FreeAxes(unsigned freeze, unsigned xBit) {
    const auto free = [=](int axis) { return freeze & (xBit << axis) ? 0.0f : 1.0f; };
    return {free(0), free(1), free(2)};
}

} // namespace

// Clears Bullet's default flag for gyroscopic forces.
Body::Body(Rigidbody& component) : owner(component) { state.setFlags(0); }

void Body::Enter() {
    state.setCollisionFlags(owner.isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    // Makes the next UpdateMass write everything again, as no positive mass equals it.
    usedMass_ = 0;
    restTime = 0;
    current = previous = shown_ = {owner.Owner().Position(), owner.Owner().Rotation()};
    Place();
}

void Body::FollowObject() {
    // Only what was written counts: the rest of the shown pose may be a blend of two steps.
    const Pose now{owner.Owner().Position(), owner.Owner().Rotation()};
    if (now.position != shown_.position) {
        current.position = now.position;
        // A kinematic body keeps its previous position, so the two still show how far it has
        // moved.
        if (!IsKinematic()) previous.position = now.position;
    }
    if (now.rotation != shown_.rotation) current.rotation = previous.rotation = now.rotation;
    shown_ = now;
    Place();
}

void Body::SetCenterOfMass(Vec3 local) {
    if (local == centerOfMass) return;
    centerOfMass = local;
    Place();
}

void Body::Reshape() {
    std::optional<Bounds> all;
    for (const Fixture* fixture : fixtures) {
        if (fixture->trigger) continue;
        const btTransform& local = fixture->local;
        Bounds box = Bounds::FromCE(local.getOrigin(), local.getBasis().absolute() * fixture->shape->halfSize);
        if (all) Merge(*all, box, box);
        all = box;
    }
    // With no solid collider the last size and centre stay.
    if (!all) return;
    solidSize_ = FromBullet(all->Lengths());
    if (!centerGiven) SetCenterOfMass(FromBullet(all->Center()));
}

void Body::UpdateMass() {
    const Vec3 box = owner.inertiaBox == Vec3{} ? solidSize_ : owner.inertiaBox;
    if (owner.mass == usedMass_ && box == usedBox_ && owner.freeze == usedFreeze_) return;
    usedMass_ = owner.mass;
    usedBox_ = box;
    usedFreeze_ = owner.freeze;

    // Inertia of a solid box: 12 kg at 1 by 2 by 3 m gives squares of 1, 4 and 9, and so 13, 10
    // and 5.
    const Vec3 squares = box * box * (owner.mass / 12);
    const btVector3 inertia(squares.y + squares.z, squares.x + squares.z, squares.x + squares.y);
    // Bullet takes a zero inertia to mean that nothing can turn that axis, which is what freezing
    // needs.
    state.setMassProps(owner.mass, inertia * FreeAxes(owner.freeze, kFreezeRotationX));
    state.setLinearFactor(FreeAxes(owner.freeze, kFreezePositionX));
    state.updateInertiaTensor();
}

void Body::ApplyPushes(float seconds) {
    if (owner.useGravity) push += Physics::kGravity * seconds;
    state.setLinearVelocity(state.getLinearVelocity() + ToBullet(push));
    state.setAngularVelocity(state.getAngularVelocity() + ToBullet(spin));
    state.applyTorqueImpulse(ToBullet(twist));
    push = spin = twist = {};
}

void Body::ApplyDrag(float seconds) {
    // The floor of zero keeps a strong drag from reversing the motion: a drag of 60 over 0.02 s
    // would give a factor of -0.2.
    state.setLinearVelocity(state.getLinearVelocity() * Max(0.0f, 1 - owner.drag * seconds));
    state.setAngularVelocity(state.getAngularVelocity() * Max(0.0f, 1 - owner.angularDrag * seconds));
}

void Body::ApplyLimits() {
    btVector3 turning = ToBullet(ClampLength(FromBullet(state.getAngularVelocity()), owner.maxAngularVelocity));
    if (owner.freeze) {
        const btMatrix3x3& axes = state.getWorldTransform().getBasis();
        // Into the body's axes, where the flags apply, and back to the world's.
        turning = axes * ((turning * axes) * FreeAxes(owner.freeze, kFreezeRotationX));
        state.setLinearVelocity(state.getLinearVelocity() * state.getLinearFactor());
    }
    state.setAngularVelocity(turning);
}

void Body::Advance(float seconds) {
    btTransform next;
    btTransformUtil::integrateTransform(state.getWorldTransform(), state.getLinearVelocity(),
                                        state.getAngularVelocity(), seconds, next);
    state.setCenterOfMassTransform(next);
    current.rotation = FromBullet(next.getRotation());
    // Needs the new rotation. For an upright body whose centre lies at y = -0.5, the object ends
    // up 0.5 above the state.
    current.position = FromBullet(next.getOrigin()) - current.rotation * centerOfMass;
    CarryFixtures();
}

void Body::Show(float fraction) {
    Pose pose = current;
    if (fraction < 1) {
        pose = {Lerp(previous.position, current.position, fraction),
                Lerp(previous.rotation, current.rotation, fraction)};
    }
    Object& object = owner.Owner();
    showing = true;
    object.SetPose(pose.position, pose.rotation);
    showing = false;
    // Read back rather than copied from `pose`, so that rounding in SetPose does not pass for an
    // outside move.
    shown_ = {object.Position(), object.Rotation()};
}

void Body::Place() {
    state.setCenterOfMassTransform(ToBullet(current.position + current.rotation * centerOfMass, current.rotation));
    CarryFixtures();
}

void Body::CarryFixtures() {
    constexpr float kSlack = 1; // metres that a leaf has to spare, so that it need not move in every step
    // Stands at the object's origin, not at the centre of mass, because `local` is measured from
    // there.
    const btTransform frame(state.getWorldTransform().getBasis(), ToBullet(current.position));
    for (Fixture* fixture : fixtures) {
        fixture->SetPose(frame * fixture->local);
        // A copy, since Bullet's update may enlarge the box it is given by the slack.
        Bounds room = fixture->bounds;
        fixture->tree->update(fixture->leaf, room, kSlack);
    }
}

} // namespace ruvo::physics
