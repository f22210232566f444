#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Fixture.h"

namespace ruvo {
class WheelCollider;
}

namespace ruvo::physics {

/// A rigid body as the world holds it. `state` stands at the centre of mass.
struct Body {
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    Rigidbody& owner;
    btRigidBody state{0, nullptr, nullptr};
    std::vector<Fixture*> fixtures;
    std::vector<WheelCollider*> wheels;

    Vec3 centerOfMass;
    bool centerGiven = false;
    /// Gathered for the next step: changes of velocity, and an angular impulse.
    Vec3 push, spin, twist;

    Pose current, previous; ///< of its object, after the last step and before it
    std::uint64_t serial = 0;
    float restTime = 0; ///< seconds
    bool inWorld = false;
    bool asleep = false;
    bool displaced = false; ///< someone else has moved its object
    bool stirred = false;   ///< it appeared or moved since the last step
    bool showing = false;   ///< the physics is moving its object

    explicit Body(Rigidbody& component);
    static Body& Of(Rigidbody& component) { return *component.body_; }

    bool IsKinematic() const { return state.isKinematicObject(); }

    /// Starts at its object's pose.
    void Enter();
    /// Takes up a move of its object.
    void FollowObject();
    void SetCenterOfMass(Vec3 local);
    /// After a collider came or went.
    void Reshape();
    /// Takes up changes of mass, inertia and frozen axes.
    void UpdateMass();

    void ApplyPushes(float seconds);
    void ApplyDrag(float seconds);
    void ApplyLimits();
    void Advance(float seconds);
    /// Puts its object between the last two poses.
    void Show(float fraction);

private:
    void Place();
    void CarryFixtures();

    Pose shown_;
    Vec3 solidSize_ = kOne; ///< of the box around its colliders
    Vec3 usedBox_;
    float usedMass_ = 0;
    unsigned usedFreeze_ = 0;
};

} // namespace ruvo::physics
