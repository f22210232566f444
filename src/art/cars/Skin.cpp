/*
 * Builds the lower body by lofting cross-sections from nose to tail and then sharing out the cells
 * of that one surface. They go to the painted skin or, under the cabin, to shelves; those over the
 * cockpit or the bed are dropped and a hollow takes their place. Openings are found by comparing
 * stations, so their edges must be stations themselves, and AddSkin gathers them before it asks
 * for the list. Stations run from high to low, and the cell tests depend on that.
 */
#include <algorithm>

#include "art/cars/Coachwork.h"
#include "engine/core/Lists.h"

// The body below the windows, with its floor, and the hollows of the cockpit and a pick-up's bed.
namespace ruvo::art::cars {
namespace {

using Steps = std::vector<float>;

/// How finely the skin is divided.
struct Grain {
    // Levels climb the wall and end at 1, the shoulder's top. Across carries on from there to 0 on
    // the centre line, and starts below 1 to avoid a doubled point. Corner holds the shares of the
    // width at which the ends get a station.
    Steps levels, across, corner;
    float longestStep;
};

const Grain& GrainOf(Detail detail) {
    static const Grain kGrains[] = {
        {{0, 0.05f, 0.15f, 0.26f, 0.45f, 0.6f, 0.75f, 0.79f, 0.87f, 0.95f, 1},
         {0.92f, 0.76f, 0.52f, 0.38f, 0},
         {0, 0.25f, 0.48f, 0.66f, 0.8f, 0.9f, 0.965f, 1},
         0.21f},
        {{0, 0.26f, 0.6f, 0.8f, 0.93f, 1}, {0.92f, 0.55f, 0}, {0, 0.48f, 0.78f, 0.94f, 1}, 0.55f},
        {{0, 0.6f, 0.86f, 1}, {0.92f, 0}, {0, 0.7f, 0.97f}, 1.5f}};
    // Detail's values index the entries, which run from finest to coarsest.
    return kGrains[static_cast<int>(detail)];
}

/// From the nose to the tail, with a station on every edge of an opening.
Steps Stations(const Coachwork& car, const Steps& edges) {
    const Grain& grain = GrainOf(car.detail);
    Steps marks;
    for (const float across : grain.corner) {
        for (const End end : {End::Front, End::Rear}) marks.push_back(car.hull.CornerStation(end, across));
    }
    marks.insert(marks.end(), edges.begin(), edges.end());
    // With coarse steps a wheel's middle could otherwise fall between two stations.
    if (!car.Near()) marks.insert(marks.end(), {car.hull.frontAxle, car.hull.rearAxle});
    std::ranges::sort(marks, std::greater{});

    Steps stations{marks[0]};
    for (size_t i = 1; i < marks.size(); ++i) {
        // A gap of 0.5 with a longest step of 0.21 gives 3 pieces. Marks that coincide give 0, and
        // the second is then skipped, so no strip of zero length arises.
        const int pieces = static_cast<int>(std::ceil((marks[i - 1] - marks[i]) / grain.longestStep));
        for (int piece = 1; piece < pieces; ++piece) {
            stations.push_back(Lerp(marks[i - 1], marks[i], static_cast<float>(piece) / pieces));
        }
        // Stores the mark itself and not an interpolated value, because openings are later found
        // by exact comparison.
        if (pieces > 0) stations.push_back(marks[i]);
    }
    return stations;
}

/// The flank is unrolled; on the nose and the tail the top's pattern runs on downward.
void MapPattern(const Hull& hull, float level, Shape::Vertex& vertex) {
    const Vec2 top = TopUv(hull, vertex.position);
    // Tells how far a point counts as nose or tail: 0 nearer the middle of the car than the front
    // axle, and beyond that 1 towards the centre line, fading to 0 at the flank.
    const float endwise = std::abs(vertex.position.z) < hull.frontAxle
                              ? 0
                              : 1 - SmoothStep(0.6f, 0.97f, vertex.position.x / hull.halfWidth);
    const float down = 1 - level;
    // On the flank v runs from the shoulder's value to 1 at the sill. At the ends it keeps the
    // top's value while u moves on by up to 0.06, so the pattern is not stretched into streaks
    // down an upright face.
    vertex.uv = {top.x - Sign1(vertex.position.z) * 0.06f * down * endwise,
                 level < 1 ? Lerp(Lerp(kShoulderV, 1, down), top.y, endwise) : top.y};
    // Darkens the paint towards the sill: 0.72 at level 0, 0.86 at 0.15 and 1 at 0.3.
    vertex.coating = kPaint.Shaded(Lerp(0.72f, 1, level / 0.3f));
}

/// At the nose and the tail the lid narrows to slivers, whose own normals cannot be trusted.
void SmoothTip(const Hull& hull, float station, Shape::Vertex& vertex) {
    const float fromTip = Min(hull.nose - station, station - hull.tail);
    const Vec3 rolled{0.3f * vertex.position.x / hull.halfWidth, 1, (station > 0 ? 0.75f : -0.5f)};
    // Up to 1 cm from the tip the rolled normal counts alone; from 14 cm on the surface keeps its
    // own.
    vertex.normal = Normalized(Lerp(Normalized(rolled), vertex.normal, SmoothStep(0.01f, 0.14f, fromTip)));
}

/// Walls that drop from the rim of an opening in the lid, and their floor.
Shape Hollow(const Hull& hull, const Steps& stations, const Steps& across, float from, float to, float floor,
             const Coating& coating) {
    // The rim starts on the centre line, runs out along the front edge, back along the side and in
    // again at the rear. The strict comparison skips the two end stations, whose corner points the
    // other loops add.
    Path rim;
    for (auto share = across.rbegin(); share != across.rend(); ++share) rim.push_back(hull.Lid(from, *share));
    for (const float station : stations) {
        if (station < from && station > to) rim.push_back(hull.Lid(station, across[0]));
    }
    for (const float share : across) rim.push_back(hull.Lid(to, share));

    Shape hollow;
    const Vec3 middle{0, floor, (from + to) / 2};
    for (size_t i = 1; i < rim.size(); ++i) {
        const Vec3 a = rim[i - 1], b = rim[i], footA{a.x, floor, a.z}, footB{b.x, floor, b.z};
        // Walls face the middle of the floor, as they are seen from inside.
        hollow.AddFace({a, b, footB, footA}, middle - footA, coating);
        // The floor is a fan of triangles round that middle point.
        hollow.AddFace({footA, footB, middle}, kUp, coating.Shaded(0.7f));
    }
    return hollow;
}

void AddFloor(Coachwork& car) {
    const Hull& hull = car.hull;
    // Leaves the tyre's width and another 0.1 m free for the wheel.
    const float inner = hull.halfWidth - car.design.tyreWidth - 0.1f;
    Path floor;
    for (const float across : {0.0f, 0.7f}) floor.push_back(hull.Face(End::Front, across, 0));
    for (const float axle : {hull.frontAxle, hull.rearAxle}) floor.push_back({inner, car.design.clearance, axle});
    for (const float across : {0.7f, 0.0f}) floor.push_back(hull.Face(End::Rear, across, 0));
    car.trim.AddFace(floor, -kUp, kVoid);
    // Multiplying by back mirrors a point in z, so one strip fills the sill between the two
    // arches. This relies on axles equally far from z = 0.
    const Vec3 sill = hull.Wall(hull.frontAxle - hull.archRadius, 0), back{1, 1, -1};
    const Vec3 beside{inner, sill.y, sill.z};
    car.trim.AddFace({sill, beside, beside * back, sill * back}, -kUp, kVoid);
}

} // namespace

void AddSkin(Coachwork& car) {
    const Hull& hull = car.hull;
    const CarLayout& layout = car.layout;
    const Grain& grain = GrainOf(car.detail);
    const bool hasBed = car.design.Has(Extra::bed);
    const float bedFront = hull.cabinEnd - 0.07f, bedEnd = hull.tail + 0.07f;

    Steps edges{hull.cowl, hull.cabinEnd};
    // Far off the cockpit is not cut open, so its edges are left out. The test in open and the one
    // before the hollow must match this condition.
    if (!car.Far()) edges.insert(edges.end(), {layout.dashboard, layout.bulkhead});
    if (hasBed) edges.insert(edges.end(), {bedFront, bedEnd});
    const Steps stations = Stations(car, edges);

    std::vector<Path> sections;
    for (const float station : stations) {
        Path& section = sections.emplace_back();
        for (const float level : grain.levels) section.push_back(hull.Wall(station, level));
        for (const float across : grain.across) section.push_back(hull.Lid(station, across));
    }
    Loft loft(sections, kUp, kPaint);
    for (int s = 0; s < Count(sections); ++s) {
        for (int p = 0; p < Count(sections[s]); ++p) {
            Shape::Vertex& vertex = loft.At(s, p);
            // Points beyond the wall's last belong to the lid and count as level 1.
            MapPattern(hull, At(grain.levels, p, 1.0f), vertex);
            if (p >= Count(grain.levels) - 1) SmoothTip(hull, stations[s], vertex);
            // On the centre line the normal loses its sideways part, so the two halves meet
            // without a crease.
            if (vertex.position.x < 1e-3f) vertex.normal = Normalized(vertex.normal * Vec3{0, 1, 1});
        }
    }

    // Index of the wall's last point; cells from here on lie on the lid.
    const int doorTop = Count(grain.levels) - 1;
    // Cell s reaches from stations[s] back to the lower stations[s + 1].
    const auto between = [&](int s, float from, float to) { return stations[s] <= from && stations[s + 1] >= to; };
    const auto underCabin = [&](int s, int p) { return p >= doorTop && between(s, hull.cowl, hull.cabinEnd); };
    // Leaving out doorTop itself keeps the outermost strip of lid as the bed's rim. Its inner edge
    // is across[0], where Hollow hangs the side walls.
    const auto overBed = [&](int s, int p) { return hasBed && p > doorTop && between(s, bedFront, bedEnd); };
    car.skin = loft.Cells([&](int s, int p) { return !underCabin(s, p) && !overBed(s, p); });
    if (hasBed) {
        // Puts the bed's floor 1 cm above the top of the wheel arches.
        const float floor = car.design.wheelRadius + hull.archRadius + 0.01f;
        car.trim.Add(Hollow(hull, stations, grain.across, bedFront, bedEnd, floor, kPlastic));
    }
    AddFloor(car);

    // Where no interior is drawn, the trim has to close the body.
    Shape& cockpit = car.design.Has(Extra::openTop) || car.Far() ? car.trim : car.inside;
    const auto open = [&](int s, int p) {
        return !car.Far() && p > doorTop && between(s, layout.dashboard, layout.bulkhead);
    };
    // Keeps the strip beside the cockpit and the shelves before and behind it. Far off nothing is
    // open, so the whole lid under the cabin closes the body.
    Shape shelves = loft.Cells([&](int s, int p) { return underCabin(s, p) && !open(s, p); }).Coat(kPlastic);
    for (Shape::Vertex& vertex : shelves.vertices) {
        // The parcel shelf would show through the foot of a shallow rear window.
        if (vertex.position.z < hull.cabinEnd + 0.3f && !car.design.Has(Extra::openTop)) vertex.position.y -= 0.035f;
    }
    cockpit.Add(shelves);
    if (!car.Far()) {
        // Takes the same two edges as open, so the hollow fits the cells left out of the shelves.
        cockpit.Add(Hollow(hull, stations, grain.across, layout.dashboard, layout.bulkhead, layout.floor, kPlastic));
    }
}

} // namespace ruvo::art::cars
