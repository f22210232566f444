/*
 * Builds the road network from the map: what is drawn, what carries or stops cars, and where
 * computer drivers plan. A road is cut into steps between the edges of its two junctions; the
 * steps go into the solids one by one and into the drawings in groups, floor and markings apart. A
 * junction fills the square left between the roads, one quarter turn at a time. Roads and
 * junctions meet at kStreetHalf from a junction's middle, so both have to keep to the same widths
 * and level there.
 */
#include "art/world/city/CityRegion.h"
#include "art/world/land/Land.h"
#include "engine/core/Lists.h"

// Kerbs are only drawn: the ground that cars feel is level from house to house, so nothing snags a low car.
namespace ruvo::art {
namespace {

constexpr float kKerbWidth = 0.4f, kKerbHeight = 0.13f;
constexpr float kPavement = kStreetHalf - kRoadHalf;
constexpr float kPlanningHalf = 7.9f; // of the strip that computer drivers plan on, clear of parked cars
constexpr float kEdgeLine = 7.1f, kLaneLine = 3.5f;
constexpr float kDashGap = 10;
constexpr float kGateHalf = 9; // of the gap in a kerb
constexpr float kLift = 0.02f;
constexpr int kPiece = 6; // steps drawn together
constexpr Color kKerbStone = Color::Hex(0xE4E2DC), kCentreLine = Color::Hex(0xFFC830);

/// Metres from the centre line, and the shade of the asphalt there.
constexpr std::array<Vec2, 6> kWear{
    {{0, 1.04f}, {1.8f, 0.92f}, {3.6f, 1.04f}, {5.3f, 0.9f}, {7.2f, 1.04f}, {kRoadHalf, 0.9f}}};

/// A step along a road.
struct Step {
    Place from, to;
    Stretch stretch;
    // Set for a road with a spec, which is cut into many short steps; a town street is a single
    // step.
    bool country;
    District districts[2]; ///< left and right
};

// Sets the daylight after Use has chosen the surface. Changing p.color alone afterwards leaves the
// finish as it is, so a further call is needed only when the surface changes.
void UseIn(Painter& p, Stretch stretch, Surface surface, Color color) {
    p.Use(surface, color);
    if (stretch == Stretch::tunnel) p.finish.daylight = ToByte(kTunnelDaylight);
}

void DrawFloor(Painter& p, const Step& step, Color grass) {
    UseIn(p, step.stretch, Surface::Road, kCityAsphalt);
    if (step.country) p.Sweep(step.from, step.to, {{-kRoadHalf, 0}, {kRoadHalf, 0}});
    // In town the middle of each lane is stained, and the gutters are darker.
    for (int i = 0; i + 1 < Count(kWear) && !step.country; ++i) {
        // Offsets in kWear rise from 0 to kRoadHalf, so neighbouring entries make bands without
        // gaps. The left half swaps offsets and shades: the first pair gives 0 to 1.8 shaded 1.04
        // to 0.92, and -1.8 to 0 shaded 0.92 to 1.04.
        const Color inner = kCityAsphalt.Scaled(kWear[i].y), outer = kCityAsphalt.Scaled(kWear[i + 1].y);
        p.Band(step.from, step.to, {kWear[i].x, kWear[i + 1].x}, inner, outer);
        p.Band(step.from, step.to, {-kWear[i + 1].x, -kWear[i].x}, outer, inner);
    }
    for (float side : {-1.0f, 1.0f}) {
        const District district = step.districts[side > 0];
        const bool verge = district == District::Suburb || (step.country && step.stretch == Stretch::ground);
        // With a verge the paving starts 2.2 m further out and grass fills the space; without one
        // it starts right at the road's edge.
        const float paving = verge ? kRoadHalf + 2.2f : kRoadHalf;
        UseIn(p, step.stretch, Surface::Paving, PavingOf(district));
        p.Sweep(step.from, step.to, {{paving, 0}, {kStreetHalf, 0}}, side);
        p.Use(Surface::Ground, step.country ? grass : kLawn);
        if (verge) p.Sweep(step.from, step.to, {{kRoadHalf, 0}, {paving, 0}}, side);
        p.color = grass;
        // Open ground falls 0.9 m over the 5 m beyond the street. AddSolidStep gives cars the same
        // slope, so change the two together.
        if (district == District::None && step.stretch == Stretch::ground)
            p.Sweep(step.from, step.to, {{kStreetHalf, 0}, {kStreetHalf + 5, -0.9f}}, side);
    }
}

// A low ridge that starts `offset` metres out, rises 0.13 m, stays flat to 0.4 m and is back on
// the ground at 0.7. A `side` of -1 mirrors it to the left.
void DrawKerb(Painter& p, const Place& from, const Place& to, float offset, float side = 1) {
    p.Sweep(from, to,
            {{offset, 0},
             {offset + 0.06f, kKerbHeight},
             {offset + kKerbWidth, kKerbHeight},
             {offset + kKerbWidth + 0.3f, 0}},
            side);
}

void DrawManhole(Painter& p, Vec3 centre) {
    p.Use(Surface::Marks, Color::Hex(0x787A80));
    p.Disc(centre, kUp, 0.62f, 10);
    p.color = Color::Hex(0x3C3E44);
    // The lid is 1 cm above the rim, so the two discs do not flicker through each other.
    p.Disc(centre + kUp * 0.01f, kUp, 0.5f, 10);
}

// `margin` shortens the painted lines at both ends, while kerbs and railings run the full step.
void DrawLines(Painter& p, const Step& step, float margin) {
    const Place from = step.from.Moved({0, 0, margin}), to = step.to.Moved({0, 0, -margin});
    // At least one, because `at` divides by this count.
    const int dashes = Max(1, RoundToInt(Distance(from.position, to.position) / kDashGap));
    const auto at = [&](float dash) {
        const float t = dash / static_cast<float>(dashes);
        return Place{Lerp(from.position, to.position, t), LerpAngle(from.yaw, to.yaw, t)};
    };
    for (float side : {-1.0f, 1.0f}) {
        UseIn(p, step.stretch, Surface::Marks, kCentreLine);
        p.Sweep(from, to, {{0.1f, kLift}, {0.28f, kLift}}, side);
        p.color = kRoadPaint;
        p.Sweep(from, to, {{kEdgeLine, kLift}, {kEdgeLine + 0.18f, kLift}}, side);
        for (int dash = 0; dash < dashes; ++dash) {
            // Paints from 0.3 to 0.7 of a dash's share, so about 4 m in 10, and leaves a gap at
            // both ends of the step.
            p.Sweep(at(static_cast<float>(dash) + 0.3f), at(static_cast<float>(dash) + 0.7f),
                    {{kLaneLine, kLift}, {kLaneLine + 0.18f, kLift}}, side);
        }
        UseIn(p, step.stretch, Surface::Plain, kKerbStone);
        // The length of kerb on either side of a gate. A step of 100 m gets 50 - 9 = 41 m at each
        // end and an 18 m gap in the middle, so a step with a gate has to be longer than 18 m.
        const float kerb = Distance(step.from.position, step.to.position) / 2 - kGateHalf;
        const bool gate = HasGates(step.districts[side > 0]);
        DrawKerb(p, step.from, gate ? step.from.Moved({0, 0, kerb}) : step.to, kRoadHalf, side);
        if (gate) DrawKerb(p, step.to.Moved({0, 0, -kerb}), step.to, kRoadHalf, side);
        // The index comes to dashes / 2 + 3 * side: with 12 dashes, 9 on the right and 3 on the
        // left, so the two covers are not abreast. It takes at least 6 dashes to keep them within
        // the lines.
        if (!step.country)
            DrawManhole(p, at(side + static_cast<float>(dashes) / 2 + 2 * side).Point({side * 2, kLift, 0}));
        // What goes on from here is neither ground nor tunnel, and gets a parapet with a rail
        // above it.
        if (step.stretch == Stretch::ground || step.stretch == Stretch::tunnel) continue;
        p.Sweep(step.from, step.to,
                {{kStreetHalf, 0}, {kStreetHalf, 0.6f}, {kStreetHalf + 0.4f, 0.6f}, {kStreetHalf + 0.4f, 0}}, side);
        p.Paint(0xE0482C);
        p.Sweep(step.from, step.to,
                {{kStreetHalf, 1}, {kStreetHalf, 1.25f}, {kStreetHalf + 0.2f, 1.25f}, {kStreetHalf + 0.2f, 1}}, side);
        // A post at the start of the step alone, since the next step brings the one where they
        // meet.
        p.Rod(step.from.Point({side * (kStreetHalf + 0.1f), 0, 0}),
              step.from.Point({side * (kStreetHalf + 0.1f), 1.2f, 0}), 0.1f);
    }
}

/// From the edge of one junction to that of the next.
std::vector<Step> StepsOf(const CityMap& map, const CityRoad& road) {
    const float length = road.line.Length() - 2 * kStreetHalf;
    // A street stays one step however long it is, and the gate sum in DrawLines counts on that. A
    // country road is cut about every 10 m to follow its bends: 96 m gives 10 steps of 9.6.
    const int count = road.spec ? RoundToInt(length / kDashGap) : 1;
    std::vector<Step> steps;
    for (int i = 0; i < count; ++i) {
        const auto along = [&](float step) {
            // The end of step i and the start of step i + 1 come from the same sum, so no crack
            // opens between them.
            return kStreetHalf + length * (static_cast<float>(i) + step) / static_cast<float>(count);
        };
        // Stretch and districts are read once, halfway along, and hold for the whole step.
        const Place middle = road.line.At(along(0.5f));
        steps.push_back({road.line.At(along(0)),
                         road.line.At(along(1)),
                         road.line.StretchAt(static_cast<int>(along(0.5f) / road.line.Step())),
                         road.spec != nullptr,
                         {map.DistrictAt(middle.Point(-kRight)), map.DistrictAt(middle.Point(kRight))}});
    }
    return steps;
}

// The asphalt is level across the pavement too, while planning keeps to a narrower strip. These
// sweeps are given no side, so the offsets are multiplied by it instead.
void AddSolidStep(Solids& solids, const Step& step) {
    const std::vector<Place> ends{step.from, step.to};
    solids.asphalt.AddSweep(ends, {{-kStreetHalf, 0}, {kStreetHalf, 0}});
    solids.navigation.AddSweep(ends, {{-kPlanningHalf, 0}, {kPlanningHalf, 0}});
    for (float side : {-1.0f, 1.0f}) {
        if (step.stretch != Stretch::ground) {
            // The walls start 1 m below the road and, outside tunnels, stand 2.5 m high, twice the
            // height of the drawn rail.
            solids.walls.AddSweep(
                ends, {{side * kStreetHalf, -1}, {side * kStreetHalf, step.stretch == Stretch::tunnel ? 9.0f : 2.5f}});
        } else if (step.districts[side > 0] == District::None) {
            solids.grass.AddSweep(ends, {{side * kStreetHalf, 0}, {side * (kStreetHalf + 5), -0.9f}});
        }
    }
}

void AddRoad(CityRegion& city, const CityRoad& road) {
    const std::vector<Step> steps = StepsOf(city.map, road);
    for (const Step& step : steps) AddSolidStep(city.solids, step);
    // Up to kPiece steps share one drawing. Its bounds come from the two outer ends and a margin,
    // so a larger kPiece on a bend could leave the middle outside them.
    for (std::size_t first = 0; first < steps.size(); first += kPiece) {
        const std::vector<Step> piece(steps.begin() + first, steps.begin() + Min(first + kPiece, steps.size()));
        Bounds bounds;
        for (const Place& end : {piece.front().from, piece.back().to})
            bounds.Include(Bounds::Around(end.position, {46, 6, 46}));
        // The steps and the grass colour are copied into the drawing, because `piece` is gone when
        // this round of the loop ends.
        city.scenery.Draw(Tier::Floor, bounds, [piece, grass = city.map.Spec().land.ground](Painter& p) {
            for (const Step& step : piece) DrawFloor(p, step, grass);
        });
        city.scenery.Draw(Tier::Detail, bounds, [piece](Painter& p) {
            // Town markings stop 3 m short of the junctions. Country steps join end to end, so a
            // margin there would break the lines at every join.
            for (const Step& step : piece) DrawLines(p, step, step.country ? 0 : 3);
        });
    }
}

/// A zebra crossing, a stop line and an arrow on the arm that leaves `centre` ahead.
void DrawCrossing(Painter& p, const Place& centre) {
    p.Use(Surface::Marks, kRoadPaint);
    for (float x = -8.4f; x < kRoadHalf; x += 1.4f) p.Mark(centre.Moved({x, 0, 13}), {0.75f, 3.6f});
    // Cars coming towards the centre drive on their own right, which is the left seen from the
    // centre, hence the negative x here and for the arrows.
    p.Mark(centre.Moved({-3.7f, 0, 16.6f}), {7, 0.5f});
    for (float lane : {-1.9f, -5.3f}) {
        // The half turn points the arrow at the junction. The lanes at 1.9 and 5.3 lie on either
        // side of the lane line at 3.5.
        const auto at = p.At(centre.Moved({lane, kLift, 25}, 180));
        p.Plane({}, {0.25f, 3});
        p.Triangle({-0.6f, 0, 1.5f}, {0, 0, 3.3f}, {0.6f, 0, 1.5f});
    }
}

/// The pavement between the arms ahead and to the right, rounded off where both exist.
void DrawCorner(Painter& p, const Place& centre, bool ahead, bool right, Color paving, bool kerbs) {
    // One call covers a corner and the side to the right of it, so the four turns in AddJunction
    // close the ring. It is drawn once as paving and once as kerbs.
    const auto at = p.At(centre);
    const Vec3 corner{kStreetHalf, kLift, kStreetHalf};
    kerbs ? p.Paint(kKerbStone) : p.Use(Surface::Paving, paving);
    if (ahead && right) {
        // A quarter disc round the outer corner, in four slices of 22.5 degrees. Each slice goes
        // from the lower yaw to the higher, so the kerb on its left sweeps forwards.
        for (float yaw = 0; yaw > -90; yaw -= 22.5f) {
            const Place from{Flat(corner), yaw - 22.5f}, to{Flat(corner), yaw};
            if (kerbs) DrawKerb(p, from, to, -kPavement);
            if (!kerbs) p.Triangle(corner, corner - from.Right() * kPavement, corner - to.Right() * kPavement);
        }
    } else if (!kerbs) {
        p.Plane(corner - Vec3{kPavement / 2, 0, kPavement / 2}, {kPavement, kPavement});
    } else if (ahead || right) {
        // With one arm the kerb runs straight out along it. The corner lies right of an arm ahead
        // but left of an arm to the right, hence 1 or -1. With neither arm the corner gets no
        // kerb.
        const Place from{kForward * (ahead ? kRoadHalf : 0) + kRight * (right ? kRoadHalf : 0), ahead ? 0.0f : 90.0f};
        DrawKerb(p, from, from.Moved({0, 0, kPavement}), kRoadHalf, ahead ? 1 : -1);
    }
    // Without an arm to the right, a straight strip of pavement closes that side between the two
    // corners.
    if (right) return;
    if (kerbs) DrawKerb(p, {-kForward * kRoadHalf}, {kForward * kRoadHalf}, kRoadHalf);
    if (!kerbs) p.Plane({kStreetHalf - kPavement / 2, kLift, 0}, {kPavement, 2 * kRoadHalf});
}

void AddJunction(CityRegion& city, const Junction& junction) {
    const Place middle{junction.position};
    const Vec2 size{2 * kStreetHalf, 2 * kStreetHalf};
    city.Pave(Surface::Road, kCityAsphalt, middle, size);
    city.solids.asphalt.AddRectangle(middle, size);
    city.solids.navigation.AddRectangle(middle, {2 * kRoadHalf, 2 * kRoadHalf});
    for (int side = 0; side < 4; ++side) {
        const Place facing = middle.Moved({}, 90.0f * static_cast<float>(side));
        // An arm holds the index of its road, or a negative number where there is none. The
        // remainder makes side 0 the right-hand neighbour of side 3.
        const bool ahead = junction.arms[side] >= 0, right = junction.arms[(side + 1) % 4] >= 0;
        const Color paving = PavingOf(city.map.DistrictAt(facing.Point({1, 0, 1})));
        // Zebras need more than two arms and a town street. `ahead` is tested first because a
        // negative arm must not be used as an index.
        const bool crossing = ahead && junction.Degree() > 2 && !city.map.Roads()[junction.arms[side]].spec;
        const Bounds bounds = BoundsOf(middle, {56, 0, 56});
        city.scenery.Draw(Tier::Floor, bounds, [=](Painter& p) { DrawCorner(p, facing, ahead, right, paving, false); });
        city.scenery.Draw(Tier::Detail, bounds, [=](Painter& p) {
            DrawCorner(p, facing, ahead, right, paving, true);
            if (crossing) DrawCrossing(p, facing);
        });
        if (ahead) {
            // Links the square in the middle to the road's own planning strip, which starts at the
            // junction's edge.
            city.solids.navigation.AddRectangle(facing.Moved({0, 0, kStreetHalf / 2}),
                                                {2 * kPlanningHalf, kStreetHalf});
        } else if (city.map.DistrictAt(facing.Point({1, 0, kStreetHalf})) == District::None) {
            // The same fall as beside a road, 0.9 m over 5 m, so the slopes meet.
            city.solids.grass.AddSweep({facing.Moved({0, 0, kStreetHalf}), facing.Moved({0, -0.9f, kStreetHalf + 5})},
                                       {{-kStreetHalf, 0}, {kStreetHalf, 0}});
        }
    }
}

} // namespace

void AddStreets(CityRegion& city) {
    for (const CityRoad& road : city.map.Roads()) AddRoad(city, road);
    for (const Junction& junction : city.map.Junctions()) AddJunction(city, junction);
}

} // namespace ruvo::art
