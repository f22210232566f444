#pragma once

#include "game/vehicle/Kovra_CarControllerV3.h"
#include "scenes/cars/CarLook.h"

namespace ruvo::scenes {

/// Gives a car its lamps, police strobe, flames, smoke, sparks and jets.
void AddCarEffects(Kovra_CarControllerV3& car, const CarLook& look);

} // namespace ruvo::scenes
