/*
 * Gathers the on-screen controls into one set of inputs and hands it to the player's car. OnFrame
 * first matches visibility to the controller type in the settings, then reads the controls; while
 * they are hidden, or before GetVehicles has bound a car, it hands over nothing. ChangeController
 * records the steering method in the shared settings, and LayOut shows the widgets that belong to
 * it.
 */
#include "game/vehicle/Kovra_MobileButtons.h"

#include "engine/core/Time.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/PosHandler.h"
#include "game/gameplay/SpawnCar.h"
#include "game/vehicle/KeySteering.h"
#include "game/vehicle/Kovra_Camera.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "game/vehicle/Kovra_Settings.h"
#include "game/vehicle/Kovra_UIController.h"
#include "game/vehicle/StuckRescue.h"

namespace ruvo {
namespace {

using Car = Kovra_CarControllerV3;

constexpr int kButtons = static_cast<int>(ControllerType::buttons);
constexpr int kWheel = static_cast<int>(ControllerType::wheel);
constexpr int kGyro = static_cast<int>(ControllerType::gyro);

bool TouchIsSource() { return Kovra_Settings::Instance().controllerType == Kovra_Settings::ControllerType::Mobile; }
float InputOf(const Kovra_UIController* button) { return button ? button->input : 0; }

void StandAt(Kovra_UIController* button, Object* anchor) {
    // A button already under its anchor is left alone, so LayOut can run again at no cost.
    if (button && anchor && button->Owner().Parent() != anchor) button->Owner().SetParent(anchor, false);
}

} // namespace

void Kovra_MobileButtons::GetVehicles() { carController = SpawnCar::PlayerController(); }

void Kovra_MobileButtons::OnStart() {
    ChangeController();
    ShowControls(TouchIsSource());
}

void Kovra_MobileButtons::OnDisable() {
    if (!Enabled()) ShowControls(false);
}

void Kovra_MobileButtons::ChangeController() {
    ChangeController(GameManager::ins() ? static_cast<int>(GameManager::ins()->controller) : kButtons);
}

void Kovra_MobileButtons::ChangeController(int type) {
    if (type < kButtons || type > kGyro) return;
    conType = type;
    Kovra_Settings& settings = Kovra_Settings::Instance();
    settings.useAccelerometerForSteering = type == kGyro;
    settings.useSteeringWheelForSteering = type == kWheel;
    // lastConType starts at 3, outside the accepted range, so the first valid call lays the
    // controls out; repeating the same type does not.
    if (conType != std::exchange(lastConType, conType)) LayOut();
}

void Kovra_MobileButtons::LayOut() {
    StandAt(brakeButton, conType == kGyro ? brakePos : orgBrakeButtonPos);
    StandAt(handbrakeButton, conType == kGyro ? handbrakePos : orgHandbrakePos);
    // Testing shown_ here keeps the steering widgets hidden when the method changes while the
    // controls are off.
    SetShown(steeringWheel.Get(), shown_ && conType == kWheel);
    SetShown(leftButton.Get(), shown_ && conType == kButtons);
    SetShown(rightButton.Get(), shown_ && conType == kButtons);
}

void Kovra_MobileButtons::ShowControls(bool shown) {
    shown_ = shown;
    for (const auto& button : {gasButton, brakeButton, handbrakeButton, NOSButton}) SetShown(button.Get(), shown);
    for (const auto& button : {gearButton, camButton, resetButton, repairButton}) SetShown(button, shown);
    LayOut();
}

void Kovra_MobileButtons::OnFrame() {
    // The source is polled, so a change of controller type takes effect at the next frame. Here
    // shown_ is known to differ from the wanted state, and flipping it gives that state.
    if (shown_ != TouchIsSource()) ShowControls(!shown_);
    if (!shown_ || !carController) return;

    const Kovra_Settings& settings = Kovra_Settings::Instance();
    gasInput = InputOf(gasButton);
    brakeInput = InputOf(brakeButton);
    leftInput = InputOf(leftButton);
    rightInput = InputOf(rightButton);
    if (steeringWheel) steeringWheelInput = steeringWheel->input;
    // Without an accelerometer, the steering keys lean the virtual one.
    tiltByKeys_ = SteerByKeys(tiltByKeys_, settings.horizontalInput.Read(), Time::Delta());
    // The division undoes the multiplication in the next statement: with a sensitivity of 2, keys
    // at 0.5 lean the device by 0.25, which scales back to 0.5.
    Input::Get().LeanVirtualDevice(tiltByKeys_ / settings.gyroSensitivity);
    gyroInput = settings.useAccelerometerForSteering ? Input::Get().Tilt().x * settings.gyroSensitivity : 0;
    handbrakeInput = GP::CountingDown() ? Car::kHold : InputOf(handbrakeButton);
    ReadNitro();
    // The input fields are refreshed even while the car may not be controlled; only the handover
    // is skipped.
    if (!carController->canControl) return;
    carController->SynceInputs(gasInput, brakeInput, leftInput, rightInput, steeringWheelInput, gyroInput,
                               handbrakeInput, NOSInput);
}

void Kovra_MobileButtons::ReadNitro() {
    // This has to run after the pedals are read, because it tests brakeInput and may overwrite
    // gasInput. Braking beyond 0.2 cuts the nitro to 0, while a released button gives kNoBoost,
    // the lower end of the clamp.
    NOSInput = brakeInput > 0.2f ? 0 : Clamp(InputOf(NOSButton) * Car::kFullBoost, Car::kNoBoost, Car::kFullBoost);
    if (NOSInput >= 2) gasInput = 1;
}

void Kovra_MobileButtons::ResetButtons() {
    // Gas, brake, left and right are not cleared here and keep their values until OnFrame reads
    // the buttons again.
    steeringWheelInput = handbrakeInput = gyroInput = 0;
    NOSInput = Car::kNoBoost;
}

void Kovra_MobileButtons::ResetCar() {
    if (Time::Scale() <= 0 || !carController) return;
    StuckRescue::Reset(*carController, [car = carController.Get()] {
        // A race without a PosHandler takes the other branch, as does every other mode.
        if (GP::OnRaceMode() && PosHandler::ins()) {
            PosHandler::ins()->ResetPlayerToWay();
        } else {
            car->ResetCarNoneCondition();
        }
    });
}

void Kovra_MobileButtons::RepairNow() {
    if (carController) carController->RepairNow();
}

void Kovra_MobileButtons::ChangeCamera() {
    if (const SpawnCar* spawner = SpawnCar::ins(); spawner && spawner->cam) spawner->cam->ChangeCamera();
}

} // namespace ruvo
