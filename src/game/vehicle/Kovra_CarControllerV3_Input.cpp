#include "engine/core/Time.h"
#include "game/gameplay/ChangeDriftMode.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/Gameplay_PanelHandler.h"
#include "game/gameplay/SpawnCar.h"
#include "game/playerdata/MusicPlayer.h"
#include "game/vehicle/CustomInput.h"
#include "game/vehicle/Kovra_Camera.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "game/vehicle/Kovra_MobileButtons.h"
#include "game/vehicle/Kovra_Settings.h"
#include "game/vehicle/NetworkCar.h"

namespace ruvo {

using Car = Kovra_CarControllerV3;

namespace {

/// Has each press of a button call a manager, where the scene has one.
template <class Target>
void CallOnPress(InputAction& action, void (Target::*operation)(), Target* (*find)()) {
    action.performed.Add([=](const InputAction& button) {
        if (Target* target = find(); target && button.IsPressed()) (target->*operation)();
    });
}

} // namespace

void Car::SynceInputs(float gas, float brake, float left, float right, float steeringWheel, float gyro, float handbrake,
                      float nitro) {
    const DriverInput input{gas, brake, left, right, steeringWheel, gyro, handbrake, nitro};
    IsLocal() ? Owner().Get<NetworkCar>()->NET_SyncInput(input) : input.ApplyTo(*this);
}

void Car::HoldForCountdown() {
    // A friend has no part in this machine's mission.
    if (GP::CountingDown() && isLocalPlayer) {
        handbrakeInput = kHold;
        if (AIController) gasInput = kHold;
    } else if (AIController) {
        handbrakeInput = 0;
    }
}

void Car::HoldStill() {
    gasInput = brakeInput = 0;
    boostInput = kNoBoost;
    handbrakeInput = kHold;
}

void Car::Inputs() {
    if (!device_) BindGamepad();
    device_->asset.Update();
    if (!canControl) return;
    switch (Kovra_Settings::Instance().controllerType) {
    case Kovra_Settings::ControllerType::Keyboard: KeyboardInputs(); break;
    case Kovra_Settings::ControllerType::Custom: GamepadInputs(); break;
    case Kovra_Settings::ControllerType::Mobile: break; // the on-screen controls send theirs
    }
}

void Car::KeyboardInputs() {
    const Kovra_Settings& settings = Kovra_Settings::Instance();
    const Input& keys = Input::Get();
    const float pedals = settings.verticalInput.Read(), steering = settings.horizontalInput.Read();
    const float rate = steering * keySteer_ > 0 ? settings.UIButtonSensitivity : settings.UIButtonGravity;
    keySteer_ = MoveTowards(keySteer_, steering, rate * Time::Delta());
    const float handbrake = GP::CountingDown() ? kHold : keys.Held(settings.handbrakeKB) ? 1 : 0;
    SynceInputs(Max(pedals, 0.0f), Max(-pedals, 0.0f), 0, 0, keySteer_, 0, handbrake,
                keys.Held(settings.boostKB) ? kFullBoost : kNoBoost);
    KeyboardSwitches();
}

void Car::KeyboardSwitches() {
    const Kovra_Settings& settings = Kovra_Settings::Instance();
    const Input& keys = Input::Get();
    if (keys.Pressed(settings.lowBeamHeadlightsKB)) lowBeamHeadLightsOn = !lowBeamHeadLightsOn;
    highBeamHeadLightsOn = keys.Held(settings.highBeamHeadlightsKB);
    if (keys.Pressed(settings.startEngineKB)) KillOrStartEngine();
    for (const auto& [key, signal] : {std::pair{settings.rightIndicatorKB, IndicatorsOn::Right},
                                      {settings.leftIndicatorKB, IndicatorsOn::Left},
                                      {settings.hazardIndicatorKB, IndicatorsOn::All}}) {
        if (keys.Pressed(key)) indicatorsOn = indicatorsOn == signal ? IndicatorsOn::Off : signal;
    }

    if (settings.useAutomaticGear) return;
    if (keys.Pressed(settings.shiftGearUp) && currentGear < totalGears - 1 && !changingGear) {
        StartRoutine(ChangingGear(direction == -1 ? 0 : currentGear + 1));
    }
    if (keys.Pressed(settings.shiftGearDown)) StartRoutine(ChangingGear(currentGear - 1));
}

void Car::GamepadInputs() {
    const CustomInput::JoystickActions& pad = device_->Joystick;
    const bool boosting = pad.Boost.IsPressed();
    const float handbrake = GP::CountingDown() || pad.Hand.Value() > 0 ? 1 : 0;
    SynceInputs(boosting ? 1 : pad.Gas.Value(), pad.Brake.Value(), 0, 0, pad.Steer.Value2().x, 0, handbrake,
                boosting ? kFullBoost : kNoBoost);
    if (carCamera) carCamera->Input_RotCamera(pad.RotCamera.Value2().x);
}

void Car::BindGamepad() {
    device_ = std::make_unique<CustomInput>();
    CustomInput::JoystickActions& pad = device_->Joystick;
    const auto touchPanel = +[] { return SpawnCar::ins() ? SpawnCar::ins()->mobileUi.Get() : nullptr; };
    const auto camera = +[] { return SpawnCar::ins() ? SpawnCar::ins()->cam.Get() : nullptr; };
    const auto driftButton = +[]() -> HudToggle* { return ChangeDriftMode::ins(); };

    CallOnPress(pad.Start, &Gameplay_PanelHandler::JoystickHandler, Gameplay_PanelHandler::ins);
    CallOnPress<SpawnCar>(pad.Light, &SpawnCar::TurnLight, SpawnCar::ins);
    CallOnPress<HudToggle>(pad.Drift, &HudToggle::Do, driftButton);
    CallOnPress(pad.Reset, &Kovra_MobileButtons::ResetCar, touchPanel);
    CallOnPress(pad.Camera, &Kovra_Camera::ChangeCamera, camera);
    CallOnPress(pad.Fly, &SpawnCar::ChangeController, SpawnCar::ins);
    CallOnPress(pad.Music, &MusicPlayer::PlayPause, MusicPlayer::ins);
    device_->asset.Enable();
}

} // namespace ruvo
