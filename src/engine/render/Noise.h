#pragma once

#include <cstdint>

#include "engine/core/Vec.h"

namespace ruvo {

/// Smooth noise about 0.5 that repeats with every whole step of `point`: `octaves` layers, the broadest with `cells`
/// bumps to a side and each further one twice as fine and `roughness` times as strong.
float TilingNoise(Vec2 point, int cells, int octaves = 1, std::uint32_t seed = 0, float roughness = 0.5f);

} // namespace ruvo
