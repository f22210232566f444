#pragma once

#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"

namespace ruvo {

/// All `Speck` pictures in one white image.
Image PaintSpecks();
/// Where a point of a speck, (0, 0) to (1, 1), lies in that image.
Vec2 SpeckUv(Speck speck, Vec2 point);

/// Noise that tiles: broad billows in red, fine grain in green, and the slopes of ripples in blue and alpha.
Image PaintNoise();

} // namespace ruvo
