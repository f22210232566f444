/*
 * Turns the triangles around one tile into the polygons that Detour searches. BuildTile runs
 * Recast's stages in order: Rasterize fills a height field, the next stages shrink the ground away
 * from walls and trace its outlines, and Pack writes the polygons as Detour's bytes. Nothing is
 * kept between calls.
 */
#include "engine/nav/NavTile.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace ruvo::nav {
namespace {

constexpr float kCellSize = 1, kCellHeight = 0.25f; // metres
constexpr float kSteepestSlope = 0.77f;             // a cosine: about 40 degrees
constexpr float kOutlineError = 1;
constexpr int kCornersPerPolygon = 6;
// In cells.
constexpr int kBorder = static_cast<int>(kTileBorder / kCellSize);
constexpr int kSide = static_cast<int>(kTileSize / kCellSize) + 2 * kBorder;
// At 0.25 m a cell in height that is 2 m of headroom and 1 m of climb; at 1 m a cell across, 2 m
// of clearance.
constexpr int kHeadroom = 8, kClimb = 4, kClearance = 2;
constexpr int kSmallestIsland = 16, kSmallestRegion = 400;

/// Where two grounds lie on each other the higher number wins, and that must be the track.
constexpr unsigned char kTrackId = 2, kOpenId = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

unsigned char AreaId(const Triangle& triangle) {
    const auto& [a, b, c] = triangle.corners;
    // The absolute value lets either winding pass. A triangle that is too steep is still
    // rasterized, but without an area, and so blocks the way.
    if (std::abs(Normalized(Cross(b - a, c - a)).y) < kSteepestSlope) return RC_NULL_AREA;
    return triangle.area == NavArea::Walkable ? kTrackId : kOpenId;
}

// Needs at least one triangle, because the height range starts from its first corner. Tile 1 spans
// 64 to 128 m and its field 59 to 133 m.
void Rasterize(rcContext& context, int x, int z, std::span<const Triangle> triangles, rcHeightfield& field) {
    Vec3 low = Vec3{static_cast<float>(x), 0, static_cast<float>(z)} * kTileSize - kOne * kTileBorder;
    Vec3 high = low + kOne * (kSide * kCellSize);
    low.y = high.y = triangles[0].corners[0].y;
    for (const Triangle& triangle : triangles) {
        for (Vec3 corner : triangle.corners) {
            // Whole metres are multiples of the cell height, so the height steps of neighbouring
            // tiles line up.
            low.y = Min(low.y, std::floor(corner.y) - 1);
            high.y = Max(high.y, corner.y + 1);
        }
    }
    rcCreateHeightfield(&context, field, kSide, kSide, &low.x, &high.x, kCellSize, kCellHeight);
    for (const Triangle& triangle : triangles) {
        const auto& [a, b, c] = triangle.corners;
        // The last argument lets surfaces whose tops are within one height cell share the higher
        // area number.
        rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, AreaId(triangle), field, 1);
    }
    rcFilterWalkableLowHeightSpans(&context, kHeadroom, field);
}

TileData Pack(int x, int z, rcPolyMesh& mesh) {
    for (int i = 0; i < mesh.npolys; ++i) {
        mesh.flags[i] = NavAreaBit(mesh.areas[i] == kTrackId ? NavArea::Walkable : NavArea::Open);
    }
    dtNavMeshCreateParams tile{};
    tile.verts = mesh.verts;
    tile.vertCount = mesh.nverts;
    tile.polys = mesh.polys;
    tile.polyAreas = mesh.areas;
    tile.polyFlags = mesh.flags;
    tile.polyCount = mesh.npolys;
    tile.nvp = mesh.nvp;
    tile.tileX = x;
    tile.tileY = z;
    rcVcopy(tile.bmin, mesh.bmin);
    rcVcopy(tile.bmax, mesh.bmax);
    tile.cs = kCellSize;
    tile.ch = kCellHeight;
    tile.walkableHeight = kHeadroom * kCellHeight;
    tile.walkableClimb = kClimb * kCellHeight;
    tile.walkableRadius = kClearance * kCellSize;

    TileData data;
    // Refuses a mesh without polygons, which leaves the data empty. Otherwise the bytes come from
    // Detour's allocator and must be freed there.
    dtCreateNavMeshData(&tile, &data.bytes, &data.size);
    return data;
}

} // namespace

TileData BuildTile(int x, int z, std::span<const Triangle> triangles) {
    rcContext context(false);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    const Owned<rcCompactHeightfield> floor(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);

    Rasterize(context, x, z, triangles, *field);
    // The first stage to fail ends the chain. Erosion sees the ground 5 m past the tile's edge, so
    // the edge itself is not taken for a wall.
    const bool built = rcBuildCompactHeightfield(&context, kHeadroom, kClimb, *field, *floor) &&
                       rcErodeWalkableArea(&context, kClearance, *floor) && rcBuildDistanceField(&context, *floor) &&
                       rcBuildRegions(&context, *floor, kBorder, kSmallestIsland, kSmallestRegion) &&
                       rcBuildContours(&context, *floor, kOutlineError, 0, *outlines) && outlines->nconts > 0 &&
                       rcBuildPolyMesh(&context, *outlines, kCornersPerPolygon, *mesh);
    return built ? Pack(x, z, *mesh) : TileData{};
}

} // namespace ruvo::nav
