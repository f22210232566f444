#pragma once

#include "engine/core/Object.h"

namespace ruvo {
class GP;
class SpawnCar;
} // namespace ruvo

namespace ruvo::scenes {

/// The rules, the thirteen markers with their missions, and everything that those put into the world.
void BuildMissions(GP& gp, SpawnCar& spawner);

} // namespace ruvo::scenes
