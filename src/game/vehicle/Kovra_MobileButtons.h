#pragma once

#include "engine/core/Object.h"

namespace ruvo {

class Kovra_CarControllerV3;
class Kovra_UIController;
class Kovra_UISteeringWheelController;

/// The on-screen driving controls. Each frame they hand their state to the player's car.
class Kovra_MobileButtons final : public Component {
public:
    Ref<Kovra_CarControllerV3> carController;
    Ref<Kovra_UIController> gasButton, brakeButton, leftButton, rightButton, handbrakeButton, NOSButton;
    Ref<Kovra_UISteeringWheelController> steeringWheel;
    Ref<Object> gearButton, camButton, resetButton, repairButton;
    /// Where brake and handbrake stand with tilt steering, and otherwise.
    Ref<Object> brakePos, handbrakePos, orgBrakeButtonPos, orgHandbrakePos;

    float gasInput = 0, brakeInput = 0, leftInput = 0, rightInput = 0, steeringWheelInput = 0, handbrakeInput = 0;
    float NOSInput = 1, gyroInput = 0;
    int conType = 0, lastConType = 3;

    /// Binds the spawner's player car.
    void GetVehicles();
    /// Applies the game's steering method.
    void ChangeController();
    /// 0 buttons, 1 wheel, 2 tilt.
    void ChangeController(int type);
    void ResetButtons();
    void ResetCar();
    void RepairNow();
    void ChangeCamera();

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void ShowControls(bool shown);
    void LayOut();
    void ReadNitro();

    bool shown_ = true;
    float tiltByKeys_ = 0;
};

} // namespace ruvo
