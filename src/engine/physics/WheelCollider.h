#pragma once

#include "engine/physics/Collider.h"

namespace ruvo {

/// A tyre's grip against its slip: it rises to the extremum, eases to the asymptote and stays there.
struct FrictionCurve {
    float extremumSlip = 0.2f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.75f;
    float stiffness = 1; ///< multiplies the values

    /// Force for each newton of load, at a slip of 0 or more.
    float Grip(float slip) const;
    bool operator==(const FrictionCurve&) const = default;
};

/// Where a wheel touches the ground; all zero in the air.
struct WheelHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float load = 0;         ///< newtons
    float forwardSlip = 0;  ///< positive in forward wheelspin, -1 when locked
    float sidewaysSlip = 0; ///< sideways over forward speed; positive when the tyre slides to its right
};

/// A sprung wheel of the body above it, made of one ray that feels for the static world. Its object marks the top of
/// the suspension's travel; the ray follows the body's down axis, however that object is turned.
class WheelCollider final : public Component {
public:
    float radius = 0.34f;
    float mass = 40;
    float suspensionDistance = 0.15f;
    float spring = 40000;        ///< newtons a metre, beyond the wheel's share of the weight
    float damper = 3000;         ///< newton seconds a metre
    float targetPosition = 0.5f; ///< the `Extension` at rest
    float damping = 1;           ///< newton metre seconds against the spin
    float forceAppPoint = 0;     ///< metres above the ground at which the tyre pushes the body
    FrictionCurve forwardFriction, sidewaysFriction;
    /// The share of its sideways grip that the tyre gives up while it pulls or brakes with all it has.
    float gripSharing = 0;
    /// The share of its load that holds back a rolling tyre; it brings a coasting car to rest and never reverses it.
    float rollingResistance = 0.015f;

    float motorTorque = 0; ///< newton metres
    float brakeTorque = 0; ///< newton metres; it never reverses the spin
    float steerAngle = 0;  ///< degrees to the right

    /// Positive forward.
    float Rpm() const { return spin_ * 60 / (2 * kPi); }
    bool IsGrounded() const { return grounded_; }
    const WheelHit& Hit() const { return hit_; }
    /// 0 fully compressed, 1 at full droop.
    float Extension() const { return extension_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class WheelSolver;

    WheelHit hit_;
    float spin_ = 0; ///< radians a second
    float extension_ = 0.5f;
    bool grounded_ = false;
};

} // namespace ruvo
