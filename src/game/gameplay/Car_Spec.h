#pragma once

#include <memory>
#include <string>

namespace ruvo {

/// The name and look of a computer-driven opponent. Colours are indexes into the common palette.
struct Car_Spec {
    std::string Name;
    int carId = 0;
    int carColor = 0;
    int ring = 0, ringColor = 0;
    int spoiler = 0, spoilerColor = 0;
    int brake = 0, brakeColor = 0;
    int windowsColor = 0;
    int interior = 0, interiorColor = 0;
    int steeringWheel = 0, steeringWheelColor = 0;
    int pattern = 0, patternColor = 0;
};

/// A record is told apart by its identity, and may outlive its car.
using CarSpecPtr = std::shared_ptr<Car_Spec>;

} // namespace ruvo
