#pragma once

#include <memory>

#include "art/world/Solids.h"
#include "art/world/draw/Scenery.h"
#include "art/world/layout/WorldSpec.h"

namespace ruvo::art {

inline constexpr float kSeaLevel = -2.5f;
/// Beach is ground below this height, nearer the water than the reach, in metres.
inline constexpr float kBeachTop = 3, kBeachReach = 50;
/// How much of the daylight reaches into a tunnel.
inline constexpr float kTunnelDaylight = 0.85f;

/// The ground of a region: hills, shores and far mountains, levelled along its roads.
class Land {
public:
    /// Heights at the corners of square cells.
    struct Grid {
        Vec2 low;
        float cell = 1;
        int columns = 0, rows = 0;
        std::vector<float> heights, roadDistances;

        int Index(int column, int row) const { return row * (columns + 1) + column; }
        Vec2 Point(int column, int row) const {
            return low + Vec2{static_cast<float>(column), static_cast<float>(row)} * cell;
        }
        Vec3 Corner(int column, int row) const { return OnGround(Point(column, row), heights[Index(column, row)]); }
        bool Contains(Vec2 point) const;
        /// Over the same triangles as the mesh.
        float Sample(const std::vector<float>& values, Vec2 point) const;
    };

    /// The record and the roads must outlive it. Nothing is laid inside `built`, where a town has its own ground.
    Land(const LandSpec& spec, Vec3 origin, std::vector<const RoadLine*> roads, const Bounds& built = {});

    const LandSpec& Spec() const { return spec_; }
    Vec3 Origin() const { return origin_; }
    /// Fine round the roads, and coarse out to the horizon.
    const Grid& Near() const { return near_; }
    const Grid& Far() const { return far_; }
    /// A cell that another grid or the town stands in for.
    bool Covered(const Grid& grid, int column, int row) const;

    float Height(Vec2 point) const;
    /// Metres, roughly; 0 in the town.
    float RoadDistance(Vec2 point) const;
    /// Metres inland of the nearest water's edge.
    float ShoreDistance(Vec2 point) const;
    /// Beach: low ground near the water, painted as sand and driven as sand.
    bool Sandy(Vec3 point) const;
    /// The height that the ground would have if no road cut through it.
    float Uncut(Vec2 point) const { return Natural(point, Survey(point)); }
    Color ColorAt(Vec3 point, Vec3 normal) const;

private:
    /// The roads as seen from one point.
    struct Roads {
        float distance = 1e9f;
        float height = 0; ///< of the nearest
        float level = 0;  ///< of all, weighted by nearness
        bool bridge = false;
    };

    Grid MakeGrid(Vec2 low, Vec2 high, float cell) const;
    void JoinGrids();
    Roads Survey(Vec2 point) const;

    float Natural(Vec2 point, const Roads& roads) const;
    float Levelled(Vec2 point, const Roads& roads) const;

    const LandSpec& spec_;
    Vec3 origin_;
    std::vector<const RoadLine*> roads_;
    Bounds built_;
    Bounds extent_; ///< of the roads
    Grid near_, far_;
};

using LandPtr = std::shared_ptr<const Land>;

/// The ground, its waters and all that its record strews on it; solid too, when there are `solids`.
void AddLand(const LandPtr& land, Scenery& scenery, Solids* solids);
/// The tunnels and bridges of a road that is `half` metres wide on either side.
void AddSpans(const RoadLine& line, float half, const LandPtr& land, Scenery& scenery, Solids* solids);

/// One triangle of ground, in the colour of its place and slope.
void DrawFacet(Painter& p, const Land& land, Vec3 a, Vec3 b, Vec3 c);

/// Puts a prop in the scenery, and its trunk or its whole box among the solids.
void PutSolid(const Prop& prop, const Place& place, Scenery& scenery, Solids* solids, float scale = 1,
              Color tint = kClear);

} // namespace ruvo::art
