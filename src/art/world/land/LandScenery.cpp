#include "art/world/draw/Noise.h"
#include "art/world/land/Land.h"
#include "engine/core/Lists.h"

namespace ruvo::art {
namespace {

constexpr int kPatchCells = 8;
/// Metres by which far land may stray from the near, where cells are joined.
constexpr float kEvenEnough = 1.0f;
constexpr float kHectare = 1e4f;
constexpr float kWadingDepth = 1; // metres of water below which there is no solid ground
constexpr float kDryLand = kSeaLevel + 0.7f;
constexpr float kSteepest = 0.7f; // rise over run on which something still grows

struct Cell {
    Vec3 a, b, c, d; ///< clockwise from the south-west

    Cell(const Land::Grid& grid, int column, int row)
        : a(grid.Corner(column, row)),
          b(grid.Corner(column, row + 1)),
          c(grid.Corner(column + 1, row + 1)),
          d(grid.Corner(column + 1, row)) {}

    float Lowest() const { return Min(Min(a.y, b.y), Min(c.y, d.y)); }
    float Highest() const { return Max(Max(a.y, b.y), Max(c.y, d.y)); }
};

/// Water lies only where the ground dips below it, and hides the ground that is wholly under it.
void DrawCell(Painter& p, const Land& land, const Land::Grid& grid, int column, int row) {
    if (land.Covered(grid, column, row)) return;
    const Cell cell(grid, column, row);
    if (cell.Lowest() < kSeaLevel) {
        p.Use(Surface::Water, land.Spec().water);
        p.Plane(Flat(cell.a + cell.c) / 2 + kUp * kSeaLevel, {grid.cell, grid.cell});
    }
    if (cell.Highest() < kSeaLevel) return;
    p.Use(Surface::Ground);
    DrawFacet(p, land, cell.a, cell.b, cell.c);
    DrawFacet(p, land, cell.a, cell.c, cell.d);
}

/// The fine cells of a joined one.
constexpr std::pair<int, int> kQuarters[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

/// The cells of a patch, which from afar are joined in twos each way.
class Patch {
public:
    Patch(const Land& land, const Land::Grid& grid, int firstColumn, int firstRow)
        : land_(land),
          grid_(grid),
          first_{firstColumn, firstRow},
          end_{Min(firstColumn + kPatchCells, grid.columns), Min(firstRow + kPatchCells, grid.rows)} {}

    void Draw(Painter& p) const {
        for (int row = first_[1]; row < end_[1]; row += p.fine ? 1 : 2) {
            for (int column = first_[0]; column < end_[0]; column += p.fine ? 1 : 2) {
                if (p.fine) {
                    DrawCell(p, land_, grid_, column, row);
                } else if (Joins(column, row)) {
                    DrawJoined(p, column, row);
                } else {
                    for (const auto& [c, r] : kQuarters) {
                        if (column + c < end_[0] && row + r < end_[1]) DrawCell(p, land_, grid_, column + c, row + r);
                    }
                }
            }
        }
    }

private:
    /// Only dry, open and nearly even ground is joined: water, the edge of the town, ledges and crags keep their cells,
    /// and so does the ground under what stands on them.
    bool Joins(int column, int row) const {
        if (column < first_[0] || row < first_[1] || column + 2 > end_[0] || row + 2 > end_[1]) return false;
        for (const auto& [c, r] : kQuarters) {
            if (land_.Covered(grid_, column + c, row + r) || Cell(grid_, column + c, row + r).Lowest() < kSeaLevel)
                return false;
        }
        const auto height = [&](int c, int r) { return grid_.heights[grid_.Index(column + c, row + r)]; };
        const auto between = [&](int c, int r, int c2, int r2) { return (height(c, r) + height(c2, r2)) / 2; };
        // The corners that the joined cell leaves out, against the sides and either diagonal that may take their place.
        return std::abs(height(1, 0) - between(0, 0, 2, 0)) < kEvenEnough &&
               std::abs(height(1, 2) - between(0, 2, 2, 2)) < kEvenEnough &&
               std::abs(height(0, 1) - between(0, 0, 0, 2)) < kEvenEnough &&
               std::abs(height(2, 1) - between(2, 0, 2, 2)) < kEvenEnough &&
               std::abs(height(1, 1) - between(0, 0, 2, 2)) < kEvenEnough &&
               std::abs(height(1, 1) - between(0, 2, 2, 0)) < kEvenEnough;
    }

    /// The middle of a side stays where the cell beyond it has that corner, so that no crack opens between them. The
    /// rim of the patch keeps all of them, whatever detail its neighbour shows.
    void DrawJoined(Painter& p, int column, int row) const {
        constexpr int kCorners[][2] = {{0, 0}, {0, 2}, {2, 2}, {2, 0}}; // clockwise from the south-west
        constexpr int kMiddles[][2] = {{0, 1}, {1, 2}, {2, 1}, {1, 0}}; // of the side from each corner to the next
        std::vector<Vec3> ring;
        int cornerAt[4];
        bool split[4];
        for (int i = 0; i < 4; ++i) {
            cornerAt[i] = Count(ring);
            ring.push_back(grid_.Corner(column + kCorners[i][0], row + kCorners[i][1]));
            split[i] = !Joins(column + 2 * (kMiddles[i][0] - 1), row + 2 * (kMiddles[i][1] - 1));
            if (split[i]) ring.push_back(grid_.Corner(column + kMiddles[i][0], row + kMiddles[i][1]));
        }
        p.Use(Surface::Ground);
        const int n = Count(ring);
        // A fan from a corner whose sides are both whole, or else from the middle of the cell.
        for (int i = 0; i < 4; ++i) {
            if (split[i] || split[(i + 3) % 4]) continue;
            for (int j = 1; j + 1 < n; ++j) {
                DrawFacet(p, land_, ring[cornerAt[i]], ring[(cornerAt[i] + j) % n], ring[(cornerAt[i] + j + 1) % n]);
            }
            return;
        }
        const Vec3 middle = grid_.Corner(column + 1, row + 1);
        for (int j = 0; j < n; ++j) DrawFacet(p, land_, middle, ring[j], ring[(j + 1) % n]);
    }

    const Land& land_;
    const Land::Grid& grid_;
    int first_[2], end_[2];
};

void AddGrid(const LandPtr& land, const Land::Grid& grid, Tier tier, Scenery& scenery) {
    for (int row = 0; row < grid.rows; row += kPatchCells) {
        for (int column = 0; column < grid.columns; column += kPatchCells) {
            Bounds bounds;
            for (int r = row; r <= Min(row + kPatchCells, grid.rows); ++r) {
                for (int c = column; c <= Min(column + kPatchCells, grid.columns); ++c)
                    bounds.Include(grid.Corner(c, r));
            }
            bounds.max.y = Max(bounds.max.y, kSeaLevel);
            scenery.Draw(tier, bounds,
                         [land, &grid, column, row](Painter& p) { Patch(*land, grid, column, row).Draw(p); });
        }
    }
}

void AddSolidGround(const Land& land, Solids& solids) {
    const Land::Grid& grid = land.Near();
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const Cell cell(grid, column, row);
            if (land.Covered(grid, column, row) || cell.Lowest() <= kSeaLevel - kWadingDepth) continue;
            Triangles& ground = land.Sandy((cell.a + cell.c) / 2) ? solids.sand : solids.grass;
            ground.AddQuad(cell.a, cell.b, cell.c, cell.d);
        }
    }
}

void Scatter(const Land& land, const ScatterSpec& spec, RandomStream& dice, Scenery& scenery, Solids* solids) {
    const Prop& prop = PropNamed(spec.prop);
    const Land::Grid& grid = land.Near();
    const Vec2 margin = Vec2{1, 1} * Max(0.0f, spec.distance.y - 150);
    const Vec2 low = grid.low - margin, size = grid.Point(grid.columns, grid.rows) + margin - low;
    for (int left = RoundToInt(size.x * size.y / kHectare * spec.perHectare); left > 0; --left) {
        const Vec2 point = low + size * Vec2{dice.Value(), dice.Value()};
        const float distance = land.RoadDistance(point);
        if (distance < spec.distance.x || distance > spec.distance.y) continue;
        // Woods have thickets and clearings.
        if (spec.groves && LayeredNoise(point / 130) < 0.5f) continue;
        if (const float shore = land.ShoreDistance(point); spec.beach != (shore < kBeachReach)) continue;
        const float height = land.Height(point);
        const float slope =
            Length(Vec2{land.Height(point + Vec2{1, 0}) - height, land.Height(point + Vec2{0, 1}) - height});
        const float scale = dice.Float(spec.scale.x, spec.scale.y);
        // What people build stands square.
        const float yaw =
            prop.kind == Prop::Kind::Built ? 90.0f * static_cast<float>(dice.Index(4)) : dice.Float(0, 360);
        const Place place{OnGround(point, height - slope * prop.size.x * scale * 0.3f), yaw};
        if (height < kDryLand || slope > kSteepest || !scenery.IsClear(place.position, prop.size.x * scale / 2))
            continue;
        const Color tint = spec.colors.empty() ? prop.tint : spec.colors[dice.Index(spec.colors.size())];
        PutSolid(prop, place, scenery, solids, scale, tint.Scaled(dice.Float(0.82f, 1)));
    }
}

} // namespace

void DrawFacet(Painter& p, const Land& land, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = Normalized(Cross(b - a, c - a));
    const Vec3 middle = (a + b + c) / 3;
    // Slopes and fields show their facets; level ground blends.
    const bool sharp = land.Spec().fields || normal.y < 0.95f;
    const float shade = 1 - Min(0.2f, 1 - normal.y) * LatticeValue(RoundToInt(middle.x), RoundToInt(middle.z));
    const auto first = static_cast<std::uint32_t>(p.VertexCount());
    for (Vec3 corner : {a, b, c}) {
        p.color = land.ColorAt(sharp ? middle : corner, normal).Scaled(shade);
        p.AddVertex(corner, normal, {});
    }
    p.AddTriangle(first, first + 1, first + 2);
}

void PutSolid(const Prop& prop, const Place& place, Scenery& scenery, Solids* solids, float scale, Color tint) {
    scenery.Put(prop, place, scale, tint);
    if (!solids) return;
    if (prop.trunk > 0) solids->AddBox(place, Vec3{prop.trunk, Min(prop.size.y, 4.0f), prop.trunk} * scale);
    if (prop.trunk > 0 || prop.kind != Prop::Kind::Built) return;
    if (prop.plan.empty()) solids->AddBox(place, prop.size * scale);
    for (const SolidPart& part : prop.plan) solids->AddBox(place.Moved(part.foot * scale), part.size * scale);
}

void AddLand(const LandPtr& land, Scenery& scenery, Solids* solids) {
    AddGrid(land, land->Near(), Tier::Land, scenery);
    AddGrid(land, land->Far(), Tier::Horizon, scenery);
    if (solids) AddSolidGround(*land, *solids);
    for (const PropSpec& spec : land->Spec().props) {
        const Prop& prop = PropNamed(spec.prop);
        const Vec2 point = OnMap(land->Origin()) + spec.at;
        const float height = prop.kind == Prop::Kind::Afloat ? kSeaLevel : Max(land->Height(point), kSeaLevel);
        PutSolid(prop, {OnGround(point, height), spec.yaw}, scenery, solids, spec.scale);
    }
    RandomStream dice;
    for (const ScatterSpec& spec : land->Spec().scatter) Scatter(*land, spec, dice, scenery, solids);
}

} // namespace ruvo::art
