/*
 * Shapes the land round a set of roads and colours it. The constructor measures how far the roads
 * extend, then fills a fine grid near them and a coarse one out to the horizon, and last fits the
 * rim of the first to the second. For each grid point outside the town, `Survey` finds the nearest
 * road, `Natural` makes the hills, mountains and shores, and `Levelled` bends these to meet the
 * road. `Height` and `RoadDistance` afterwards only read the stored grids, while `ColorAt` works
 * from the point and slope it is given.
 */
#include "art/world/land/Land.h"

#include "art/world/draw/Noise.h"

namespace ruvo::art {
namespace {

constexpr float kNearCell = 20, kFarCell = 100; // metres
constexpr float kNearMargin = 160;
constexpr float kHorizon = 1700;  // metres beyond the roads
constexpr float kLevelWidth = 42; // so that no triangle that touches a road rises above it
constexpr float kCutWidth = 130;
constexpr float kBelowRoad = 0.3f;
constexpr int kSurveyStride = 6;
constexpr float kSeaBed = -12;

// Corners of both grids lie on multiples of the coarse cell, so the fine grid covers whole coarse
// cells and its rim runs along their edges. `kFarCell` must stay a multiple of `kNearCell`.
// Rounding can take up to 50 m off a margin.
Vec2 Snapped(Vec2 point) { return Vec2{std::round(point.x / kFarCell), std::round(point.y / kFarCell)} * kFarCell; }

/// Flat ledges with steep steps between them.
float Terraced(float height, float step) {
    const float ledge = std::floor(height / step);
    // With a step of 40, a height of 20 drops to the ledge at 0, 28 becomes 20, and from 34 on it
    // is the next ledge at 40.
    return step * (ledge + SmoothStep(0.55f, 0.85f, height / step - ledge));
}

} // namespace

bool Land::Grid::Contains(Vec2 point) const {
    const Vec2 high = Point(columns, rows);
    return point.x >= low.x && point.y >= low.y && point.x <= high.x && point.y <= high.y;
}

float Land::Grid::Sample(const std::vector<float>& values, Vec2 point) const {
    const Vec2 at = (point - low) / cell;
    // Clamping the cell lets a point on the high edge use the last cell instead of reading past
    // the values. The fractions are not clamped, so a point outside the grid continues the slope
    // of the cell at the edge.
    const int column = Clamp(static_cast<int>(at.x), 0, columns - 1), row = Clamp(static_cast<int>(at.y), 0, rows - 1);
    const float u = at.x - static_cast<float>(column), v = at.y - static_cast<float>(row);
    const float first = values[Index(column, row)], opposite = values[Index(column + 1, row + 1)];
    // Each cell is two triangles, split from its low corner to the opposite one, and a mesh must
    // split it likewise to agree with these heights. With 10 at the low corner, 14 beside it and
    // 20 opposite, u = 0.75 and v = 0.25 give 10 + 3 + 1.5 = 14.5.
    const float between = values[u > v ? Index(column + 1, row) : Index(column, row + 1)];
    return first + (between - first) * Max(u, v) + (opposite - between) * Min(u, v);
}

Land::Land(const LandSpec& spec, Vec3 origin, std::vector<const RoadLine*> roads, const Bounds& built)
    : spec_(spec), origin_(origin), roads_(std::move(roads)), built_(built) {
    for (const RoadLine* road : roads_) {
        for (int i = 0; i <= road->Segments(); ++i) extent_.Include(Flat(road->Sample(i).position));
    }
    const auto around = [this](float margin, float cell) {
        return MakeGrid(Snapped(OnMap(extent_.min) - Vec2{margin, margin}),
                        Snapped(OnMap(extent_.max) + Vec2{margin, margin}), cell);
    };
    near_ = around(kNearMargin, kNearCell);
    far_ = around(kHorizon, kFarCell);
    // Needs both grids finished, as it reads the coarse one to change the fine one.
    JoinGrids();
}

Land::Grid Land::MakeGrid(Vec2 low, Vec2 high, float cell) const {
    Grid grid{low, cell, RoundToInt((high.x - low.x) / cell), RoundToInt((high.y - low.y) / cell), {}, {}};
    for (int row = 0; row <= grid.rows; ++row) {
        for (int column = 0; column <= grid.columns; ++column) {
            const Vec2 point = grid.Point(column, row);
            // The town stands on level ground at height 0 and counts as road, so it needs no
            // survey.
            const bool inTown =
                point.x > built_.min.x && point.x < built_.max.x && point.y > built_.min.z && point.y < built_.max.z;
            const Roads roads = inTown ? Roads{.distance = 0} : Survey(point);
            grid.heights.push_back(inTown ? 0 : Levelled(point, roads));
            grid.roadDistances.push_back(roads.distance);
        }
    }
    return grid;
}

/// The rim of the fine grid follows the coarse one, so that no cracks open.
void Land::JoinGrids() {
    for (int row = 0; row <= near_.rows; ++row) {
        // The first and last rows are walked in full, the others only at their two ends.
        const int stride = row == 0 || row == near_.rows ? 1 : near_.columns;
        for (int column = 0; column <= near_.columns; column += stride) {
            near_.heights[near_.Index(column, row)] = far_.Sample(far_.heights, near_.Point(column, row));
        }
    }
}

bool Land::Covered(const Grid& grid, int column, int row) const {
    const Vec2 middle = grid.Point(column, row) + Vec2{grid.cell, grid.cell} / 2;
    // The grid is told by its address, so pass the land's own, not a copy. Coarse cells give way
    // to the fine grid and fine ones to the town; the middle of a coarse cell is enough, since the
    // fine grid never cuts through one.
    return &grid == &far_ ? near_.Contains(middle) : !built_.Empty() && built_.DistanceTo(OnGround(middle)) == 0;
}

float Land::Height(Vec2 point) const {
    const Grid& grid = near_.Contains(point) ? near_ : far_;
    return grid.Sample(grid.heights, point);
}

float Land::RoadDistance(Vec2 point) const {
    // Asked of the box itself, since the grid would blur the town's edge over a cell.
    if (!built_.Empty() && built_.DistanceTo(OnGround(point)) == 0) return 0;
    const Grid& grid = near_.Contains(point) ? near_ : far_;
    return grid.Sample(grid.roadDistances, point);
}

// Looks at every sixth sample of all roads first, then at each segment near the best one. There
// must be at least one road.
Land::Roads Land::Survey(Vec2 point) const {
    const RoadLine* nearest = roads_.front();
    int nearestSample = 0;
    float nearestSquare = 1e18f, weights = 0;
    Roads roads;
    for (const RoadLine* road : roads_) {
        // Runs up to two samples past the end, so that the end is never more than three from one
        // looked at: 10 segments give 0, 6 and 12. Here and in the second pass `Sample` gets
        // indexes outside the road.
        for (int i = 0; i < road->Segments() + kSurveyStride / 2; i += kSurveyStride) {
            const Vec3 position = road->Sample(i).position;
            const float square = LengthSquared(Flat(position) - OnGround(point));
            // The level is a mean of road heights, in which near samples count most, so it changes
            // smoothly where another road becomes the nearest. The 900 is 30 m squared: it avoids
            // dividing by zero on the road, and a sample 30 m away weighs a quarter of one
            // underfoot.
            const float weight = 1 / ((square + 900) * (square + 900));
            weights += weight;
            roads.level += weight * position.y;
            if (square >= nearestSquare) continue;
            nearestSquare = square;
            nearest = road;
            nearestSample = i;
        }
    }
    roads.level /= weights;
    for (int i = nearestSample - kSurveyStride; i < nearestSample + kSurveyStride; ++i) {
        const Vec3 a = nearest->Sample(i).position, b = nearest->Sample(i + 1).position;
        // The least divisor of 1 covers samples that coincide.
        const Vec3 foot =
            Lerp(a, b, Dot(OnGround(point) - Flat(a), Flat(b - a)) / Max(LengthSquared(Flat(b - a)), 1.0f));
        if (const float distance = Distance(OnMap(foot), point); distance < roads.distance) {
            const Stretch stretch = nearest->StretchAt(i);
            roads = {distance, foot.y, roads.level, stretch == Stretch::bridge || stretch == Stretch::suspension};
        }
    }
    return roads;
}

// Below zero in the water, above it on land. For a round lake of radius 100 it is exact before the
// noise: 150 m from the middle gives 50, and 50 m gives -50. For ovals it is an estimate. Without
// any water it stays near 10000, too far to lower any land.
float Land::ShoreDistance(Vec2 point) const {
    float nearest = 1e4f;
    for (const PatchSpec& water : spec_.waters) {
        const Vec2 inverse{1 / water.radius.x, 1 / water.radius.y};
        const Vec2 unit = (point - OnMap(origin_) - water.at) * inverse;
        nearest = Min(nearest, (Length(unit) - 1) * Max(Length(unit), 1e-3f) / Max(Length(unit * inverse), 1e-6f));
    }
    return nearest + 16 * (SmoothNoise(point / 70) - 0.5f);
}

bool Land::Sandy(Vec3 point) const { return point.y < kBeachTop && ShoreDistance(OnMap(point)) < kBeachReach; }

float Land::Natural(Vec2 point, const Roads& roads) const {
    // Noise below 0.3 leaves the ground at the level of the roads.
    float height = roads.level + spec_.roughness * Max(0.0f, 2 * LayeredNoise(point / 240) - 0.6f);
    // Folds the noise over at 0.5, which turns its middle values into sharp crests.
    const float ridges = 1 - std::abs(2 * LayeredNoise(point / 900) - 1);
    const float remote = extent_.DistanceTo(OnGround(point));
    const float crags = 0.4f + 0.45f * SmoothNoise(point / 300) + 0.22f * SmoothNoise(point / kFarCell);
    height += spec_.mountains * SmoothStep(100, 1000, remote) * (0.1f + ridges * ridges * crags);

    const float shore = ShoreDistance(point);
    // Only ever lowers the land. The cap is 0.59 m above the sea at 10 m from the shore and 14 m
    // at 100 m; in the water the bed falls by 0.3 m per metre until it is 12 m deep. Hills are
    // added afterwards, so they can rise out of the water as islands.
    height = Min(height, kSeaLevel + (shore < 0 ? Max(0.3f * shore, kSeaBed) : (0.05f + 0.0009f * shore) * shore));
    for (const PatchSpec& hill : spec_.hills) {
        const float reach = Length((point - OnMap(origin_) - hill.at) * Vec2{1 / hill.radius.x, 1 / hill.radius.y});
        if (reach < 1)
            height += hill.height * SmoothStep(1, 0, reach) *
                      (0.6f + 0.7f * LayeredNoise(point / 150) + 0.1f * SmoothNoise(point / kNearCell));
    }
    // Ledges are counted from the level of the roads, and lower ground is left as it is.
    return spec_.terrace > 0 && height > roads.level ? roads.level + Terraced(height - roads.level, spec_.terrace)
                                                     : height;
}

float Land::Levelled(Vec2 point, const Roads& roads) const {
    const float natural = Natural(point, roads), bed = roads.height - kBelowRoad;
    // A cutting is level for 42 m and reaches the natural height at 130 m. With the bed at 9.7 and
    // natural ground at 29.7, the land is at 19.7 halfway, 86 m out. This holds under bridges too,
    // so high ground does not bury them.
    if (natural > bed) return Lerp(bed, natural, SmoothStep(kLevelWidth, kCutWidth, roads.distance));
    // Embankments are steeper than cuttings, and a bridge needs none.
    return roads.bridge ? natural : Lerp(bed, natural, SmoothStep(kLevelWidth - 12, kLevelWidth + 25, roads.distance));
}

Color Land::ColorAt(Vec3 point, Vec3 normal) const {
    const Vec2 at = OnMap(point);
    float patch = SmoothStep(0.4f, 0.7f, LayeredNoise(at / 110));
    if (spec_.fields) {
        const float crop =
            LatticeValue(static_cast<int>(std::floor(at.x / 120)), static_cast<int>(std::floor(at.y / 80)));
        // Plots of 120 x 80 m, each with one value, fall into two groups: 0.3 gives 0.15, close to
        // the ground colour, and 0.8 gives 0.89, close to the patch colour.
        patch = crop > 0.45f ? 1.45f - crop * 0.7f : crop * 0.5f;
    }
    // Haze pales the far slopes, so they are painted darker.
    const float depth = 1 - 0.38f * InverseLerp(200, 700, extent_.DistanceTo(Flat(point)));
    Color color = Lerp(spec_.ground, spec_.patch, patch);
    const float peak = InverseLerp(0.95f, 1, point.y / spec_.peakLine + 0.3f * (SmoothNoise(at / 140) - 0.5f));
    // At sea level rock starts to show where `normal.y` falls below 0.84 and is full at 0.76.
    // Height lowers the value, so gentler slopes turn to rock further up. The least line of 250
    // keeps low hills green where the peaks start low.
    const float steep = SmoothStep(0.84f, 0.76f, normal.y - 0.22f * point.y / Max(spec_.peakLine, 250.0f));
    // On terraced land the peak colour stays on the ledges and leaves the steep steps bare.
    color = Lerp(Lerp(color, spec_.rock, steep).Scaled(depth), spec_.peak, peak * (spec_.terrace > 0 ? 1 - steep : 1));
    constexpr float kBlend = 6; // metres either side of the beach's edge
    return point.y < kBeachTop
               ? Lerp(spec_.shore, color, InverseLerp(kBeachReach - kBlend, kBeachReach + kBlend, ShoreDistance(at)))
               : color;
}

} // namespace ruvo::art
