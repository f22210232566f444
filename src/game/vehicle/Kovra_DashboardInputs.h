#pragma once

#include "game/vehicle/Kovra_CarControllerV3.h"

namespace ruvo {

/// The dashboard's feed: the readings of the player's car, from which the screen draws its gauges.
class Kovra_DashboardInputs final : public Component {
public:
    Ref<Kovra_CarControllerV3> currentCarController;
    Ref<Object> turboGauge, NOSGauge;

    float RPM = 0, KMH = 0;
    int direction = 1, Gear = 0;
    bool NGear = false, ABS = false, ESP = false, Park = false, Headlights = false;
    Kovra_CarControllerV3::IndicatorsOn indicators = Kovra_CarControllerV3::IndicatorsOn::Off;
    /// Degrees from each needle's rest.
    float RPMNeedleRotation = 0, KMHNeedleRotation = 0, BoostNeedleRotation = 0, NoSNeedleRotation = 0;
    float nitroFill = 1; ///< 0..1
    /// Draws each reading.
    std::function<void()> show;

    void GetVehicle(Kovra_CarControllerV3* car);
    void OnFrame() override;

private:
    void Read(const Kovra_CarControllerV3& car);
};

} // namespace ruvo
