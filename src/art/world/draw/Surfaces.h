#pragma once

#include <vector>

#include "engine/render/Handles.h"

namespace ruvo::art {

/// The few materials that the whole world is drawn with. Each is a sub-mesh slot.
enum class Surface {
    Plain,  ///< vertex colours; glows at night where the vertices say so
    Facade, ///< the atlas of walls, whose windows light up at night
    Signs,  ///< the atlas of signs and posters, lit at night
    Bright, ///< always glowing
    Road,
    Paving,
    Ground,
    Marks, ///< paint on any of the three above
    Water,
};

/// By `Surface`; they last for the run.
std::vector<MaterialPtr> WorldMaterials();
MaterialPtr WorldMaterial(Surface surface);

/// Metres after which the texture of a level surface repeats; 0 for one that brings its own texture points.
float TileSize(Surface surface);

} // namespace ruvo::art
