/*
 * Keeps a Detour navigation mesh in square tiles that are built when a query first needs them.
 * `Add` files triangles under the tiles they touch, and queries build nearby tiles before they
 * search. Long searches build a few tiles per call, so a path may improve over repeated calls.
 */
#include "engine/nav/NavMesh.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>

#include "engine/core/Lists.h"

namespace ruvo::nav {
namespace {

// Detour's 32-bit references share their bits: 8192 tiles take 13 and 512 polygons take 9, which
// leaves the 10 that `init` demands as a minimum. Raising either limit to the next power of two
// would make it fail.
constexpr int kMostTiles = 8192, kMostPolygonsInTile = 512, kMostSearchNodes = 2048;
constexpr int kLongestPath = 256, kCornersAhead = 6;
constexpr int kTilesPerSearch = 3;
// Metres.
constexpr float kReach = 16, kReachUpDown = 8; // within which a point counts as on the mesh
constexpr float kDetour = 128;                 // that a path may stray beyond its ends
constexpr float kCornerReached = 4;

// Rounds down, as a bare cast would put both sides of zero into cell 0. With the mesh's origin at
// zero, cells equal Detour's tile coordinates.
int CellOf(float coordinate) { return static_cast<int>(std::floor(coordinate / kTileSize)); }

template <class Visit>
void ForEachCell(Vec3 low, Vec3 high, float margin, const Visit& visit) {
    for (int x = CellOf(low.x - margin); x <= CellOf(high.x + margin); ++x) {
        for (int z = CellOf(low.z - margin); z <= CellOf(high.z + margin); ++z) visit(std::pair{x, z});
    }
}

// A polygon passes when it shares at least one flag bit with `areas`; a mask of 0 passes none.
dtQueryFilter FilterFor(NavAreaMask areas) {
    dtQueryFilter filter;
    filter.setIncludeFlags(areas);
    return filter;
}

} // namespace

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

// The query points into the mesh and so goes first. Without a mesh, `Nearest` finds nothing until
// the next `Add`.
void NavMesh::SceneUnloaded() {
    tiles_.clear();
    query_.reset();
    mesh_.reset();
}

void NavMesh::Add(const Triangle& triangle) {
    if (!mesh_) {
        const dtNavMeshParams layout{{0, 0, 0}, kTileSize, kTileSize, kMostTiles, kMostPolygonsInTile};
        mesh_ = std::make_unique<dtNavMesh>();
        mesh_->init(&layout);
        query_ = std::make_unique<dtNavMeshQuery>();
        query_->init(mesh_.get(), kMostSearchNodes);
    }
    const auto& [a, b, c] = triangle.corners;
    // The border files a triangle under neighbouring tiles too. A tile that was already built is
    // taken out and waits to be built again with the new triangle.
    ForEachCell(Min(a, Min(b, c)), Max(a, Max(b, c)), kTileBorder, [&](Cell cell) {
        Tile& tile = tiles_[cell];
        tile.triangles.push_back(triangle);
        if (std::exchange(tile.built, false)) {
            mesh_->removeTile(mesh_->getTileRefAt(cell.first, cell.second, 0), nullptr, nullptr);
        }
    });
}

void NavMesh::Build(Cell cell) {
    Tile& tile = tiles_[cell];
    // Set even when no data comes or the mesh refuses it, so the tile is not tried again until
    // `Add` changes it.
    tile.built = true;
    const TileData data = built_.Get(cell.first, cell.second, tile.triangles);
    // With `DT_TILE_FREE_DATA` the mesh owns the bytes once it accepts them; after a refusal they
    // must be freed here.
    if (data.bytes && dtStatusFailed(mesh_->addTile(data.bytes, data.size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data.bytes);
    }
}

void NavMesh::BuildAround(Vec3 from, Vec3 to, float margin, int budget) {
    std::vector<std::pair<int, Cell>> missing;
    ForEachCell(Min(from, to), Max(from, to), margin, [&](Cell cell) {
        const auto tile = tiles_.find(cell);
        if (tile == tiles_.end() || tile->second.built) return;
        // Ranks by steps between cells: from cell (0, 0), cell (2, -1) ranks 3. The nearest are
        // built first, and those beyond the budget wait for a later call.
        missing.emplace_back(std::abs(cell.first - CellOf(from.x)) + std::abs(cell.second - CellOf(from.z)), cell);
    });
    std::sort(missing.begin(), missing.end());
    for (int i = 0; i < Min(budget, Count(missing)); ++i) Build(missing[i].second);
}

NavMesh::Foothold NavMesh::Nearest(Vec3 point, const dtQueryFilter& filter) {
    Foothold foothold;
    if (!mesh_ || !IsFinite(point)) return foothold;
    // The budget is the whole mesh's limit, so the ground around the point is complete before the
    // search.
    BuildAround(point, point, kReach, kMostTiles);
    // Most points are on the mesh, and a small search is much cheaper.
    for (const float reach : {1.0f, kReach}) {
        const Vec3 extents{reach, kReachUpDown, reach};
        query_->findNearestPoly(&point.x, &extents.x, &filter, &foothold.polygon, &foothold.point.x);
        if (foothold.polygon) break;
    }
    return foothold;
}

bool NavMesh::Covers(Vec3 point, NavAreaMask areas) { return Nearest(point, FilterFor(areas)).polygon != 0; }

// Empty means "go straight": an end has no ground, the way is clear, or no corner lies far enough
// ahead.
std::optional<Vec3> NavMesh::NextCorner(Vec3 from, Vec3 to, NavAreaMask areas) {
    const dtQueryFilter filter = FilterFor(areas);
    const Foothold start = Nearest(from, filter), goal = Nearest(to, filter);
    if (!start.polygon || !goal.polygon) return std::nullopt;

    BuildAround(from, to, 0, kTilesPerSearch);
    dtRaycastHit sight{};
    query_->raycast(start.polygon, &start.point.x, &goal.point.x, &filter, 0, &sight);
    // Detour reports a huge `t` when the ray meets no wall. A tile not yet built stops the ray
    // like a wall, and the path search below takes over.
    if (sight.t >= 1) return std::nullopt;

    BuildAround(from, to, kDetour, kTilesPerSearch);
    dtPolyRef path[kLongestPath];
    Vec3 corners[kCornersAhead];
    int length = 0, count = 0;
    // For a goal out of reach, Detour gives a path to the nearest polygon it found, so the corners
    // still lead closer.
    query_->findPath(start.polygon, goal.polygon, &start.point.x, &goal.point.x, &filter, path, &length, kLongestPath);
    query_->findStraightPath(&start.point.x, &goal.point.x, path, length, &corners[0].x, nullptr, nullptr, &count,
                             kCornersAhead);
    // Corner 0 is the start itself. Corners within 4 metres count as reached: with corners 2 and 9
    // metres away, the second is returned.
    for (int i = 1; i < count; ++i) {
        if (Length(Flat(corners[i] - from)) > kCornerReached) return corners[i];
    }
    return std::nullopt;
}

} // namespace ruvo::nav
