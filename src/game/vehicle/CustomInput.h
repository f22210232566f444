#pragma once

#include "engine/input/InputActions.h"

namespace ruvo {

/// The gamepad actions of a car.
class CustomInput {
public:
    struct JoystickActions {
        InputAction &Gas, &Brake, &Hand, &Boost, &Start, &Light, &Drift, &Reset, &Camera, &Fly, &Music;
        InputAction &Steer, &RotCamera;
    };

    InputActionAsset asset;
    JoystickActions Joystick;

    CustomInput();
    CustomInput(const CustomInput&) = delete;
};

} // namespace ruvo
