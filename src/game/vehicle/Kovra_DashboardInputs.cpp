/*
 * Copies the car's state into plain readings and needle angles, then calls show to draw them.
 * GetVehicle reads a new car at once; after that OnFrame refreshes the readings while the car can
 * be controlled and is not computer-driven, and otherwise the last ones stand.
 */
#include "game/vehicle/Kovra_DashboardInputs.h"

#include "game/gameplay/SpawnCar.h"
#include "game/vehicle/Kovra_Settings.h"

namespace ruvo {

void Kovra_DashboardInputs::GetVehicle(Kovra_CarControllerV3* car) {
    currentCarController = car;
    if (car) Read(*car);
}

void Kovra_DashboardInputs::OnFrame() {
    // This switches off the component's own object, so turning the dashboard back on has to come
    // from elsewhere.
    if (Kovra_Settings::Instance().uiType == Kovra_Settings::UIType::None) return Owner().SetActive(false);
    const Kovra_CarControllerV3* car = currentCarController;
    if (car && car->canControl && !car->AIController) Read(*car);
}

void Kovra_DashboardInputs::Read(const Kovra_CarControllerV3& car) {
    constexpr float kSweep = 270, kMilesPerKilometre = 0.62f;
    SetShown(NOSGauge, car.useNOS);
    SetShown(turboGauge, car.useTurbo);
    RPM = car.engineRPM;
    KMH = car.speed;
    direction = car.direction;
    Gear = car.currentGear;
    NGear = car.changingGear;
    ABS = car.ABSAct;
    ESP = car.ESPAct;
    Park = car.handbrakeInput > 0.1f;
    Headlights =
        car.lowBeamHeadLightsOn || car.highBeamHeadLightsOn || (SpawnCar::ins() && SpawnCar::ins()->currentLight);
    indicators = car.indicatorsOn;

    nitroFill = Clamp01(car.NoS / Kovra_CarControllerV3::kFullTank);
    // One degree for each 50 rpm: 8600 gives 172.
    RPMNeedleRotation = RPM / 50;
    // Only the needle changes units: at 100 km/h in MPH it turns 62 degrees, while KMH stays 100.
    KMHNeedleRotation = KMH * (Kovra_Settings::Instance().units == Kovra_Settings::Units::MPH ? kMilesPerKilometre : 1);
    BoostNeedleRotation = car.turboBoost / Kovra_CarControllerV3::kFullTurbo * kSweep;
    NoSNeedleRotation = nitroFill * kSweep;
    // Called last, so the drawing finds every reading from the same moment.
    if (show) show();
}

} // namespace ruvo
