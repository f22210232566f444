#pragma once

#include "engine/core/Object.h"

namespace ruvo {

/// One on-screen pedal or steering button.
class Kovra_UIController final : public Component {
public:
    float input = 0; ///< 0..1
    bool pressing = false;
    bool needFrame = false; ///< it ramps instead of jumping
    bool byKey = false;     ///< a key holds it, and a ramping button then eases in as keys steer

    void SetPressed(bool pressed);

    void OnPhysicsStep() override;
    void OnDisable() override;
};

/// The on-screen steering wheel, turned by a finger or by the steering keys.
class Kovra_UISteeringWheelController final : public Component {
public:
    float input = 0;              ///< -1..1
    float steeringWheelAngle = 0; ///< degrees to the right
    float steeringWheelMaximumsteerAngle = 270;
    float steeringWheelResetPosSpeed = 20; ///< hundreds of degrees a second
    float steeringWheelCenterDeadZoneRadius = 5;
    bool steeringWheelPressed = false;

    /// The finger's place from the wheel's centre, right and up positive: when it comes down, and as it moves.
    void Touch(Vec2 fromCenter);
    void Release() { steeringWheelPressed = false; }

    void OnFrame() override;
    void OnDisable() override;

private:
    float fingerAngle_ = 0;
};

} // namespace ruvo
