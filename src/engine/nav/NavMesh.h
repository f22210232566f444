#pragma once

#include <map>
#include <optional>

#include "engine/core/Service.h"
#include "engine/nav/TileCache.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace ruvo::nav {

/// The scene's navigation mesh. Each search builds a few of the tiles it lacks, so a long path is rough at first and
/// no single frame pays for the whole city.
class NavMesh final : public System {
public:
    NavMesh();
    ~NavMesh() override;

    void Add(const Triangle& triangle);
    bool Covers(Vec3 point, NavAreaMask areas);
    /// The first corner worth steering for; nothing when the way is straight or either end is off the mesh.
    std::optional<Vec3> NextCorner(Vec3 from, Vec3 to, NavAreaMask areas);

    void SceneUnloaded() override;

private:
    using Cell = std::pair<int, int>;
    struct Tile {
        std::vector<Triangle> triangles;
        bool built = false;
    };
    struct Foothold {
        unsigned polygon = 0;
        Vec3 point;
    };

    void Build(Cell cell);
    /// Up to `budget` of the missing tiles within `margin` of the box between two points, nearest to `from` first.
    void BuildAround(Vec3 from, Vec3 to, float margin, int budget);
    Foothold Nearest(Vec3 point, const dtQueryFilter& filter);

    std::map<Cell, Tile> tiles_;
    TileCache built_; ///< lasts from scene to scene
    std::unique_ptr<dtNavMesh> mesh_;
    std::unique_ptr<dtNavMeshQuery> query_;
};

} // namespace ruvo::nav
