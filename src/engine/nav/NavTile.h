#pragma once

#include <span>

#include "engine/nav/NavSurface.h"

namespace ruvo::nav {

/// Metres along a tile's side.
inline constexpr float kTileSize = 64;
/// Metres beyond its edges at which triangles still shape a tile.
inline constexpr float kTileBorder = 5;

struct Triangle {
    Vec3 corners[3];
    NavArea area;

    bool operator==(const Triangle&) const = default;
};

/// The polygons of one tile in the form that the path search takes over. Empty when it has no drivable ground.
struct TileData {
    unsigned char* bytes = nullptr;
    int size = 0;
};

TileData BuildTile(int x, int z, std::span<const Triangle> triangles);

} // namespace ruvo::nav
