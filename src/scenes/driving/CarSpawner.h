#pragma once

#include "engine/core/Object.h"

namespace ruvo {
class Kovra_Camera;
class SpawnCar;
} // namespace ruvo

namespace ruvo::scenes {

/// The car factory, with every model and the spawn points.
SpawnCar& BuildCarSpawner(Object& parent, Kovra_Camera& camera);

} // namespace ruvo::scenes
