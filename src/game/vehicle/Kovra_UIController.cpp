#include "game/vehicle/Kovra_UIController.h"

#include "engine/core/Time.h"
#include "game/vehicle/Kovra_Settings.h"

namespace ruvo {

void Kovra_UIController::SetPressed(bool pressed) {
    pressing = pressed;
    if (!needFrame) input = pressed ? 1 : 0;
}

void Kovra_UIController::OnPhysicsStep() {
    if (!needFrame) return;
    const Kovra_Settings& settings = Kovra_Settings::Instance();
    input = Clamp01(input + Time::Delta() * (pressing ? settings.UIButtonSensitivity : -settings.UIButtonGravity));
}

void Kovra_UIController::OnDisable() {
    pressing = false;
    input = 0;
}

void Kovra_UISteeringWheelController::Touch(Vec2 fromCenter) {
    const float angle = std::atan2(fromCenter.x, fromCenter.y) * kRadToDeg;
    const float turned = DeltaAngle(std::exchange(fingerAngle_, angle), angle);
    if (std::exchange(steeringWheelPressed, true) && Length(fromCenter) > steeringWheelCenterDeadZoneRadius) {
        steeringWheelAngle =
            Clamp(steeringWheelAngle + turned, -steeringWheelMaximumsteerAngle, steeringWheelMaximumsteerAngle);
    }
}

void Kovra_UISteeringWheelController::OnFrame() {
    const Kovra_Settings& settings = Kovra_Settings::Instance();
    if (!steeringWheelPressed) {
        const float goal = settings.horizontalInput.Read() * steeringWheelMaximumsteerAngle;
        const bool returning = goal == 0 || goal * steeringWheelAngle < 0;
        const float speed =
            returning ? steeringWheelResetPosSpeed * 100 : settings.UIButtonSensitivity * std::abs(goal);
        steeringWheelAngle = MoveTowards(steeringWheelAngle, goal, speed * Time::Delta());
    }
    input = static_cast<float>(RoundToInt(steeringWheelAngle / steeringWheelMaximumsteerAngle * 100)) / 100;
}

void Kovra_UISteeringWheelController::OnDisable() {
    steeringWheelPressed = false;
    input = steeringWheelAngle = 0;
}

} // namespace ruvo
