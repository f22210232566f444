#pragma once

#include "engine/core/Object.h"
#include "engine/render/Handles.h"

namespace ruvo::art {

/// Puts the scene under an open sky with haze, a sun and a moon, lit roughly as at that hour. The parts are found in
/// the `Environment`. Returns the object that holds the two lights.
Object& AddSky(float hour = 10);

/// Panoramas for `Environment::reflection`: a ring of buildings and trees, and a dark hall with long ceiling lamps.
TexturePtr CityReflection();
TexturePtr StudioReflection();

} // namespace ruvo::art
