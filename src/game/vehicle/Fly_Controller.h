#pragma once

#include "engine/core/Object.h"

namespace ruvo {

class FlyJoystick;
class Kovra_CarControllerV3;

/// Flies a car that has the fly kit: lift and yaw from the stick, thrust from the pedals. Enabled only in flight.
class Fly_Controller final : public Component {
public:
    float upDistance = 100; ///< the ceiling, in metres above the ground
    float upLerpSpeed = 10; ///< lift
    float brakeTorque = 1000;
    float rotationRate = 0;
    LayerMask mask = kAllLayers; ///< what counts as ground
    Ref<FlyJoystick> joystick;
    bool onFly = false;

    void Active(bool on);
    void SetJoystick(FlyJoystick* stick);
    void Joystick_Active(bool on);
    /// The ceiling is fixed.
    void Up(float /*value*/) {}

    void OnAdded() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    bool BelowCeiling() const;

    Ref<Kovra_CarControllerV3> car_;
    float direction_ = 0, rotation_ = 0, handbrake_ = 0, up_ = 0;
};

/// Hovers a body on downward jets.
class Fly_Thruster final : public Component {
public:
    float strength = 0;
    float distance = 0; ///< metres that a jet reaches
    std::vector<Ref<Object>> thrusters;

    void OnPhysicsStep() override;
};

} // namespace ruvo
