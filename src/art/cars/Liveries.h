#pragma once

#include "engine/render/Image.h"

/// White pictures whose alpha lays a second colour on a body. Across them runs the car from nose to tail; down them,
/// its top from the centre line outward and then its flank.
namespace ruvo::art::cars {

Image PaintPattern(int id);
Image PaintDecal(int id);
/// A decal by itself, in a square.
Image PaintEmblem(int id, int size);

} // namespace ruvo::art::cars
