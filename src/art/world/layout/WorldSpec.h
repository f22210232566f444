#pragma once

#include "art/world/layout/RoadLine.h"

/// The records of `assets/world/`. Map points are [x, z]; those of a track are relative to the middle of its region.
namespace ruvo::art {

/// An oval: a hill that rises by `height`, or a sheet of water.
struct PatchSpec {
    Vec2 at, radius;
    float height = 0;
    RUVO_FIELDS(at, radius, height)
};

/// One kind of prop strewn over the land, between two distances from the nearest road.
struct ScatterSpec {
    std::string prop;
    float perHectare = 1;
    Vec2 distance{24, 400};
    Vec2 scale{0.8f, 1.3f};
    std::vector<Color> colors; ///< one is drawn for each; none leaves the prop its own
    bool groves = false;       ///< in clumps, on half of the land
    bool beach = false;        ///< on the shore instead of inland
    RUVO_FIELDS(prop, perHectare, distance, scale, colors, groves, beach)
};

struct PropSpec {
    std::string prop;
    Vec2 at;
    float yaw = 0;
    float scale = 1;
    RUVO_FIELDS(prop, at, yaw, scale)
};

/// The country that a region's roads run through.
struct LandSpec {
    Color ground, patch, rock, peak, shore, water;
    float roughness = 0;  ///< metres of rolling ground away from the roads
    float terrace = 0;    ///< metres between the ledges of table mountains; 0 for smooth slopes
    float mountains = 0;  ///< height of the range round the region
    float peakLine = 1e3; ///< height above which the ground takes the colour `peak`
    bool fields = false;  ///< a patchwork of crops in place of soft patches
    std::vector<PatchSpec> hills, waters;
    std::vector<ScatterSpec> scatter;
    std::vector<PropSpec> props;
    RUVO_FIELDS(ground, patch, rock, peak, shore, water, roughness, terrace, mountains, peakLine, fields, hills, waters,
                scatter, props)
};

/// A row of props beside a track, facing it.
struct LiningSpec {
    std::string prop;
    Vec2 lap{0, 1};     ///< from and to, as fractions of the lap; may start below 0
    int side = 0;       ///< -1 left, 1 right, 0 both
    float offset = 20;  ///< metres from the centre line
    float spacing = 30; ///< metres
    std::vector<Color> colors;
    RUVO_FIELDS(prop, lap, side, offset, spacing, colors)
};

enum class BarrierStyle { concrete, rail, fence };
RUVO_ENUM_NAMES(BarrierStyle, concrete, rail, fence)

/// What a track's verge is under the wheels: as firm as the road, or soft ground that costs a car its speed.
enum class VergeGround { hard, grass, sand };
RUVO_ENUM_NAMES(VergeGround, hard, grass, sand)

struct TrackSpec {
    std::string name;
    std::vector<RoadPoint> points; ///< the first is the start line
    std::vector<SpanSpec> spans;
    BarrierStyle barrier = BarrierStyle::concrete;
    Color accent; ///< of barriers, kerbs and the gantry
    Color verge;
    VergeGround vergeGround = VergeGround::hard; ///< where it is not in a tunnel or on a bridge
    LandSpec land;
    std::vector<LiningSpec> lining;
    RUVO_FIELDS(name, points, spans, barrier, accent, verge, vergeGround, land, lining)
};

/// A road outside the street grid. It starts and ends at junctions, which it meets along x or z.
struct RoadSpec {
    std::string name;
    std::vector<RoadPoint> points;
    std::vector<SpanSpec> spans;
    std::string planting; ///< the prop that lines it, if any
    RUVO_FIELDS(name, points, spans, planting)
};

/// x, z and heading.
using SpotSpec = std::array<float, 3>;

struct CitySpec {
    Vec2 southWest;                  ///< the first junction of the grid
    float blockSize = 160;           ///< metres between streets
    std::vector<std::string> blocks; ///< a letter for each block, the northern row first
    std::vector<RoadSpec> roads;
    Vec2 low, high; ///< the fence
    LandSpec land;
    std::vector<SpotSpec> spawns, markers, goals, ramps;
    std::array<Vec2, 2> straight;
    std::vector<int> parkingBays;
    RUVO_FIELDS(southWest, blockSize, blocks, roads, low, high, land, spawns, markers, goals, ramps, straight,
                parkingBays)
};

inline Vec3 OnGround(Vec2 point, float height = 0) { return {point.x, height, point.y}; }
inline Vec2 OnMap(Vec3 point) { return {point.x, point.z}; }

} // namespace ruvo::art
