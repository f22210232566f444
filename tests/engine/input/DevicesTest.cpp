#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Run.h"
#include "engine/input/Devices.h"
#include "engine/input/Input.h"

namespace ruvo {
namespace {

TEST(Devices, GamepadComesAndGoesAndHasADeadZone) {
    ruvo::Run run;
    Devices devices;
    const Input& input = Input::Get();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    devices.Poll();
    ASSERT_TRUE(input.PadConnected());

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 3000);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32767);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_Y, 1);
    devices.Poll();
    EXPECT_EQ(input.Axis(PadAxis::LeftX), 0);
    EXPECT_FLOAT_EQ(input.Axis(PadAxis::LeftY), 1);
    EXPECT_TRUE(input.Pressed(PadButton::North));
    run.Frame();
    EXPECT_FALSE(input.Pressed(PadButton::North));
    EXPECT_TRUE(input.Held(PadButton::North));

    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
    devices.Poll();
    EXPECT_FALSE(input.PadConnected());
    EXPECT_FALSE(input.Held(PadButton::North));
    EXPECT_EQ(input.Axis(PadAxis::LeftY), 0);
}

} // namespace
} // namespace ruvo
