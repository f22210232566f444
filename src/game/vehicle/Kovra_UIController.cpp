/*
 * Turns presses on the on-screen buttons and wheel into input values. A button either jumps in
 * SetPressed or ramps in OnPhysicsStep, as needFrame decides. The wheel collects finger movement
 * in Touch, and OnFrame turns its angle into input; once the finger is gone, the steering keys or
 * a return to the centre move it there.
 */
#include "game/vehicle/Kovra_UIController.h"

#include "engine/core/Time.h"
#include "game/vehicle/KeySteering.h"
#include "game/vehicle/Kovra_Settings.h"

namespace ruvo {

void Kovra_UIController::SetPressed(bool pressed) {
    pressing = pressed;
    if (!needFrame) input = pressed ? 1 : 0;
}

void Kovra_UIController::OnPhysicsStep() {
    if (!needFrame) return;
    const Kovra_Settings& settings = Kovra_Settings::Instance();
    if (byKey) {
        input = SteerByKeys(input, pressing ? 1 : 0, Time::Delta());
    } else {
        input = Clamp01(input + Time::Delta() * (pressing ? settings.UIButtonSensitivity : -settings.UIButtonGravity));
    }
}

void Kovra_UIController::OnDisable() {
    pressing = byKey = false;
    input = 0;
}

void Kovra_UISteeringWheelController::Touch(Vec2 fromCenter) {
    const float angle = std::atan2(fromCenter.x, fromCenter.y) * kRadToDeg;
    // The angle is 0 at the top and grows clockwise. DeltaAngle takes the short way round, so a
    // finger crossing the bottom from 179 to -179 degrees turns the wheel by 2, not -358.
    const float turned = DeltaAngle(std::exchange(fingerAngle_, angle), angle);
    // The first touch only records the finger's angle, so the wheel does not jump to it. Near the
    // centre a tiny movement swings the angle widely, hence the dead zone.
    if (std::exchange(steeringWheelPressed, true) && Length(fromCenter) > steeringWheelCenterDeadZoneRadius) {
        steeringWheelAngle =
            Clamp(steeringWheelAngle + turned, -steeringWheelMaximumsteerAngle, steeringWheelMaximumsteerAngle);
    }
}

void Kovra_UISteeringWheelController::OnFrame() {
    const Kovra_Settings& settings = Kovra_Settings::Instance();
    if (const float keys = settings.horizontalInput.Read(); !steeringWheelPressed && keys != 0) {
        const float turned = steeringWheelAngle / steeringWheelMaximumsteerAngle;
        steeringWheelAngle = SteerByKeys(turned, keys, Time::Delta()) * steeringWheelMaximumsteerAngle;
    } else if (!steeringWheelPressed) {
        steeringWheelAngle = MoveTowards(steeringWheelAngle, 0, steeringWheelResetPosSpeed * 100 * Time::Delta());
    }
    // Input moves in hundredths: 100 of 270 degrees is 37.04 percent and becomes 0.37.
    input = static_cast<float>(RoundToInt(steeringWheelAngle / steeringWheelMaximumsteerAngle * 100)) / 100;
}

void Kovra_UISteeringWheelController::OnDisable() {
    steeringWheelPressed = false;
    input = steeringWheelAngle = 0;
}

} // namespace ruvo
