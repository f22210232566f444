#pragma once

#include <vector>

#include "engine/core/Vec.h"
#include "engine/render/Handles.h"

/// What the minimap shows.
namespace ruvo::art {

/// A square piece of the map, north up.
struct MapSheet {
    TexturePtr picture;
    Vec2 centre; ///< x and z
    float size = 0;
};

/// One for the city and one for each track, each painted when it is first seen.
const std::vector<MapSheet>& MapSheets();

/// White with a dark rim, to be tinted.
TexturePtr MapArrow();
TexturePtr MapDot();

} // namespace ruvo::art
