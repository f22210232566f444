/*
 * Reads the keys and the gamepad and turns them into one DriverInput for the car. Inputs picks the
 * path by controller type; the keyboard and gamepad paths both start from ReadKeys and end in
 * SynceInputs, which hands the values to the network car or applies them directly. Lights,
 * indicators and gears skip that route and change the car's own state. Pad buttons arrive as
 * events bound in BindGamepad, and apart from boost they act on the scene's singletons.
 */
#include "engine/core/Time.h"
#include "game/gameplay/ChangeDriftMode.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/Gameplay_PanelHandler.h"
#include "game/gameplay/SpawnCar.h"
#include "game/playerdata/MusicPlayer.h"
#include "game/vehicle/CustomInput.h"
#include "game/vehicle/KeySteering.h"
#include "game/vehicle/Kovra_Camera.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "game/vehicle/Kovra_MobileButtons.h"
#include "game/vehicle/Kovra_Settings.h"
#include "game/vehicle/NetworkCar.h"

namespace ruvo {

using Car = Kovra_CarControllerV3;

void Car::SynceInputs(float gas, float brake, float left, float right, float steeringWheel, float gyro, float handbrake,
                      float nitro) {
    const DriverInput input{gas, brake, left, right, steeringWheel, gyro, handbrake, nitro};
    // A car for which IsLocal() holds must carry a NetworkCar, since its input is handed over
    // there instead of being applied here.
    IsLocal() ? Owner().Get<NetworkCar>()->NET_SyncInput(input) : input.ApplyTo(*this);
}

// During the countdown an AI car gets full gas against the handbrake, so it revs on the spot.
// Afterwards just the AI car is released here; a driver's handbrake is left as it is. An AI car
// without isLocalPlayer takes the second branch even while the countdown runs.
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
    // Bound on first use, and again on the first call after ReleaseGamepad.
    if (!device_) BindGamepad();
    // Updated before the canControl test, so losing control stops the driving below but not the
    // reading of the pad.
    device_->asset.Update();
    if (!canControl) return;
    switch (Kovra_Settings::Instance().controllerType) {
    case Kovra_Settings::ControllerType::Keyboard: KeyboardInputs(); break;
    case Kovra_Settings::ControllerType::Custom: GamepadInputs(); break;
    case Kovra_Settings::ControllerType::Mobile: break; // the on-screen controls send theirs
    }
}

// Splits one signed axis into two pedals: -0.6 gives gas 0 and brake 0.6. keySteer_ moves on by
// the frame's time at each call, so call this once a frame. Typing masks the handbrake and boost
// keys but not the two axes.
Car::KeyDriving Car::ReadKeys() {
    const Kovra_Settings& settings = Kovra_Settings::Instance();
    const Input& keys = Input::Get();
    const float pedals = settings.verticalInput.Read();
    keySteer_ = SteerByKeys(keySteer_, settings.horizontalInput.Read(), Time::Delta());
    const bool typing = keys.typing;
    return {Max(pedals, 0.0f), Max(-pedals, 0.0f), keySteer_, !typing && keys.Held(settings.handbrakeKB),
            !typing && keys.Held(settings.boostKB)};
}

void Car::KeyboardInputs() {
    const KeyDriving keys = ReadKeys();
    const float handbrake = GP::CountingDown() ? kHold : keys.handbrake ? 1 : 0;
    // Key steering travels in the steeringWheel slot here; GamepadInputs needs that slot for the
    // stick and sends the keys as left and right.
    SynceInputs(keys.gas, keys.brake, 0, 0, keys.steer, 0, handbrake, keys.boost ? kFullBoost : kNoBoost);
    KeyboardSwitches();
}

void Car::KeyboardSwitches() {
    const Kovra_Settings& settings = Kovra_Settings::Instance();
    const Input& keys = Input::Get();
    if (keys.Pressed(settings.lowBeamHeadlightsKB)) lowBeamHeadLightsOn = !lowBeamHeadLightsOn;
    highBeamHeadLightsOn = keys.Held(settings.highBeamHeadlightsKB);
    if (keys.Pressed(settings.startEngineKB)) KillOrStartEngine();
    // Pressing the key of the lit signal puts it out, and another key switches over: with Left on,
    // the right key gives Right, and the right key again gives Off.
    for (const auto& [key, signal] : {std::pair{settings.rightIndicatorKB, IndicatorsOn::Right},
                                      {settings.leftIndicatorKB, IndicatorsOn::Left},
                                      {settings.hazardIndicatorKB, IndicatorsOn::All}}) {
        if (keys.Pressed(key)) indicatorsOn = indicatorsOn == signal ? IndicatorsOn::Off : signal;
    }

    if (settings.useAutomaticGear) return;
    // Gears count from 0, so with six the last shift up is from 4 to 5. From reverse the car goes
    // to gear 0, whatever currentGear holds.
    if (keys.Pressed(settings.shiftGearUp) && currentGear < totalGears - 1 && !changingGear) {
        StartRoutine(ChangingGear(direction == -1 ? 0 : currentGear + 1));
    }
    if (keys.Pressed(settings.shiftGearDown)) StartRoutine(ChangingGear(currentGear - 1));
}

void Car::GamepadInputs() {
    // The keys drive beside the pad, which may be missing: with a gamepad chosen no on-screen control is shown.
    const KeyDriving keys = ReadKeys();
    const CustomInput::JoystickActions& pad = device_->Joystick;
    const bool boost = padBoost_ || keys.boost;
    const float handbrake = GP::CountingDown() || pad.Hand.Value() > 0 || keys.handbrake ? 1 : 0;
    stickSteer_ = SteerByStick(stickSteer_, pad.Steer.Value2().x, Time::Delta());
    // Boost forces full gas because NOS fires only with the gas pressed. Otherwise the stronger of
    // pad and key wins: 0.3 on the trigger and 1 on the key give 1. A key steer of -0.4 becomes
    // left 0.4, right 0.
    SynceInputs(boost ? 1 : Max(pad.Gas.Value(), keys.gas), Max(pad.Brake.Value(), keys.brake), Max(-keys.steer, 0.0f),
                Max(keys.steer, 0.0f), stickSteer_, 0, handbrake, boost ? kFullBoost : kNoBoost);
    if (carCamera) carCamera->Input_RotCamera(pad.RotCamera.Value2().x);
    if (!Input::Get().typing && Input::Get().Pressed(Kovra_Settings::Instance().resetKB)) Input_Reset();
}

void Car::BindGamepad() {
    device_ = std::make_unique<CustomInput>();
    CustomInput::JoystickActions& pad = device_->Joystick;
    // Boost is a held state, so its handler gets whether the button is down; the buttons below act
    // once, when a press starts.
    pad.Boost.performed.Add([this](const InputAction& button) { Input_Boost(button.IsPressed()); });
    const std::pair<InputAction&, void (*)()> buttons[] = {
        {pad.Start, Input_Start},   {pad.Light, Input_Light}, {pad.Drift, Input_Drift}, {pad.Reset, Input_Reset},
        {pad.Camera, Input_Camera}, {pad.Fly, Input_Fly},     {pad.Music, Input_Music}};
    // The handler is copied into the lambda, which outlives the local array.
    for (const auto& [button, handler] : buttons) button.started.Add([act = handler](const InputAction&) { act(); });
    device_->Enable();
}

void Car::ReleaseGamepad() {
    if (device_) device_->Disable();
    device_.reset();
}

// Like the handlers below, does nothing when the scene lacks the object it acts on.
void Car::Input_Start() {
    if (auto* hud = Gameplay_PanelHandler::ins()) hud->JoystickHandler();
}

void Car::Input_Light() {
    if (auto* spawner = SpawnCar::ins()) spawner->TurnLight();
}

void Car::Input_Drift() {
    if (auto* driftButton = ChangeDriftMode::ins()) driftButton->Do();
}

void Car::Input_Reset() {
    if (auto* spawner = SpawnCar::ins(); spawner && spawner->mobileUi) spawner->mobileUi->ResetCar();
}

void Car::Input_Camera() {
    if (auto* spawner = SpawnCar::ins(); spawner && spawner->cam) spawner->cam->ChangeCamera();
}

void Car::Input_Fly() {
    if (auto* spawner = SpawnCar::ins()) spawner->ChangeController();
}

void Car::Input_Music() {
    if (auto* music = MusicPlayer::ins()) music->PlayPause();
}

} // namespace ruvo
