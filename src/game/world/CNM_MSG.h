#pragma once

#include <optional>
#include <string>

#include "game/playerdata/PD_Cars.h"

namespace ruvo {

/// How a player in a local-network game describes their car, in the order of the wire.
struct CNM_MSG {
    int carId = 0, spawnId = 0;
    int bodyColor = 0;
    int ring = 0, ringColor = 0;
    int brake = 0, brakeColor = 0;
    int spoiler = 0, spoilerColor = 0;
    int windows = 0, carLight = 0;
    bool policeLight = false, spoilerCon = false;
    std::string plate, playerName;
    std::optional<PD_Suspension> suspension;
    int interior = 0, interiorColor = 0;
    int steeringWheel = 0, steeringWheelColor = 0;
    int stars = 0;
    int pattern = 0, patternColor = 0;
};

} // namespace ruvo
