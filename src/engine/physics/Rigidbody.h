#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace ruvo {

namespace physics {
struct Body;
}

/// How a push acts. Each lasts one step; a push made between steps or in a contact hook acts in the next.
enum class ForceMode {
    Force,          ///< newtons, or newton metres
    Acceleration,   ///< the same whatever the mass and inertia
    Impulse,        ///< newton seconds
    VelocityChange, ///< metres or radians a second, at once
};

/// Motions that a body may not make: along the world's axes, and about its own.
enum Freeze : unsigned {
    kFreezeNothing = 0,
    kFreezePositionX = 1 << 0,
    kFreezePositionY = 1 << 1,
    kFreezePositionZ = 1 << 2,
    kFreezeRotationX = 1 << 3,
    kFreezeRotationY = 1 << 4,
    kFreezeRotationZ = 1 << 5,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
};

/// Lets the physics move an object and the colliders at and below it. Setting the object's position or rotation
/// teleports the body and keeps its velocities. Within a step the object stands at the body's true pose; in frames it
/// stands between the last two.
class Rigidbody final : public Component {
public:
    float mass = 1;
    float drag = 0;               ///< share of the velocity lost in a second
    float angularDrag = 0.05f;    ///< likewise
    float maxAngularVelocity = 7; ///< radians a second
    bool useGravity = true;
    /// Moved only through its object, from whose motion it takes its velocity. It shoves other bodies like a wall, and
    /// gets their contacts and every trigger. Set it before the body is enabled.
    bool isKinematic = false;
    /// Left at rest for a second it falls asleep, and costs nothing until it is pushed or something comes near.
    bool canSleep = true;
    unsigned freeze = kFreezeNothing;
    /// The size of the solid box whose inertia it has; zero takes the box around its colliders.
    Vec3 inertiaBox;

    explicit Rigidbody(float kilograms = 1);
    ~Rigidbody() override;

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians a second about the world's axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    /// Zeroes both velocities and drops the pushes that have not acted yet.
    void Stop();

    /// In the object's axes; unless set, the middle of its colliders. Setting it does not move the object.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 local);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// In the body's own axes.
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Newtons, at a point of the world.
    void AddForceAtPosition(Vec3 force, Vec3 point);
    /// Away from `center`, falling linearly to nothing at `radius`; straight up for a body at the very center.
    void AddExplosionForce(float force, Vec3 center, float radius, ForceMode mode = ForceMode::Force);

    /// Also zeroes its velocities. It stays asleep when it is then moved.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    friend struct physics::Body;

    std::unique_ptr<physics::Body> body_;
};

} // namespace ruvo
