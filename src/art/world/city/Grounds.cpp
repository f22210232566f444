/*
 * Lays out four special blocks of the city: a stadium, a parking yard, a stunt ground and a
 * garage. Each takes the block's frame, reads fixed places such as the pitch, ramps, parking goals
 * and garage door from city.layout, and adds scenery, solids, lamps, clutter and parked cars to
 * the region. Offsets are metres from a block edge whose forward points out of the block, so a
 * negative z goes inwards. The yard fills its bays with the shared city.dice, so a draw added or
 * dropped there changes what is drawn after it.
 */
#include <algorithm>

#include "art/world/city/CityRegion.h"
#include "art/world/draw/SignAtlas.h"

namespace ruvo::art {
namespace {

constexpr float kRunOff = 14; // metres between the pitch and the stands
constexpr float kGateWidth = 30;
constexpr float kLineWidth = 0.8f;

/// A banner on two posts over a way in, facing out of the block.
void AddGate(CityRegion& city, const Place& place, Banner banner, float width) {
    // The drawn box is 2 m wider than the gate, so the posts, centred half a width out and 1 m
    // thick, stay inside it.
    city.scenery.Draw(Tier::Structure, BoundsOf(place, {width + 2, 12, 2}), [=](Painter& p) {
        const auto at = p.At(place);
        p.Paint(0x303848);
        for (float side : {-width / 2, width / 2}) p.Post({side, 0, 0}, {1, 9, 1});
        p.Box({0, 8.6f, 0}, {width, 0.8f, 0.6f});
        p.Box({0, 9, 0}, {14.6f, 4, 0.8f});
        // The half turn draws the sign again on the back, so it can be read on the way in and on
        // the way out.
        for (float yaw : {0.0f, 180.0f}) {
            const auto face = p.Turned(yaw);
            p.Sign(BannerPicture(banner), {0, 9, 0.5f}, {14, 3.5f});
        }
    });
    // Just the two posts get solid boxes. The beam and the sign get none here, so whatever drives
    // between the posts meets nothing.
    for (float side : {-width / 2, width / 2}) city.solids.AddBox(place.Moved({side, 0, 0}), {1, 9, 1});
}

/// It glares from its mast, and throws its pool of light round `aim`.
void AddFloodlight(CityRegion& city, Vec3 foot, Vec3 aim, float reach) {
    city.Put("floodlight", {foot, YawOf(aim - foot)});
    // Two lamps make one floodlight: this one, high on the mast, has a halo but no reach, and the
    // next has reach but no halo. Without either, the mast would glare and light nothing, or the
    // other way round.
    city.scenery.lamps.push_back({.position = foot + kUp * 30, .color = Color::Hex(0xE8F0FF), .reach = 0, .halo = 12});
    city.scenery.lamps.push_back(
        {.position = aim + kUp * 18, .color = Color::Hex(0xE8F0FF), .reach = reach, .intensity = 0.45f, .halo = 0});
}

// Covers radius to radius + width in 30 pieces of 12 degrees. Both ends of a sweep share the
// centre and differ in yaw, so the profile swings round like the arm of a compass. Negative
// offsets put the strip on the left, where it moves forwards as the yaw grows.
void DrawRing(Painter& p, Vec3 centre, float radius, float width) {
    for (float yaw = 0; yaw < 360; yaw += 12)
        p.Sweep({centre, yaw}, {centre, yaw + 12}, {{-radius - width, 0.04f}, {-radius, 0.04f}});
}

// Works in the pitch's own frame, x across and z along, which holds while `at` is in scope. The
// grass reaches kRunOff past the pitch on every side, while the lines keep to the pitch itself.
void DrawPitch(Painter& p, const SoccerPitch& pitch) {
    constexpr int kStripes = 14;
    const auto at = p.At(pitch.centre);
    const float stripe = (pitch.length + 2 * kRunOff) / kStripes, x = pitch.width / 2, z = pitch.length / 2;
    // Stripes are laid from the negative end of the run-off. For a length of 112 m a stripe is
    // (112 + 28) / 14 = 10 m deep, and the first is centred at 5 - 56 - 14 = -65.
    for (int i = 0; i < kStripes; ++i) {
        p.Use(Surface::Ground, Color::Hex(i % 2 ? 0x489C40 : 0x62B44C));
        p.Plane({0, 0, stripe * (static_cast<float>(i) + 0.5f) - z - kRunOff}, {pitch.width + 2 * kRunOff, stripe});
    }
    p.Use(Surface::Marks, kRoadPaint);
    DrawRing(p, {}, 16, kLineWidth);
    p.Mark({}, {pitch.width, kLineWidth});
    for (float yaw : {0.0f, 180.0f}) {
        const auto half = p.Turned(yaw);
        p.Mark({{x, 0, 0}}, {kLineWidth, pitch.length});
        for (Vec2 box : {Vec2{pitch.width, 0}, Vec2{62, 28}, Vec2{36, 10}}) {
            p.Mark({{0, 0, z - box.y}}, {box.x, kLineWidth});
            for (float side : {-box.x / 2, box.x / 2}) p.Mark({{side, 0, z - box.y / 2}}, {kLineWidth, box.y});
        }
    }
}

// `line` lies on the goal line and faces the pitch, so the goal goes behind it. The solid boxes
// lie outside `size`: the front face of the back box meets the back of the goal, and the side
// boxes are shifted out by half their 0.7 m, which leaves the whole inside open.
void AddGoal(CityRegion& city, const Place& line, Vec3 size) {
    const Place goal = line.Moved({0, 0, -size.z / 2});
    city.scenery.Build(PropNamed("goal"), goal, size);
    city.solids.AddBox(goal.Moved({0, 0, -size.z / 2 - 1}), {size.x + 2, size.y, 2});
    city.solids.AddBox(goal.Moved({0, size.y, 0}), {size.x, 0.5f, size.z});
    for (float side : {-1.0f, 1.0f})
        city.solids.AddBox(goal.Moved({side * (size.x + 0.7f) / 2, 0, 0}), {0.7f, size.y, size.z});
}

/// Stands from `from` to `to` along a side of the arena, which `edge` faces away from.
void AddStands(CityRegion& city, const Place& edge, float from, float to) {
    // The run is cut into sections as near 44 m as will fill it exactly: 200 m gives 4.5, rounded
    // to 5, so 40 m each. A run has to be longer than 22 m, as a count of 0 has no section length.
    const int count = RoundToInt((to - from) / 44);
    const Vec3 size{(to - from) / static_cast<float>(count), 22, 22};
    for (int i = 0; i < count; ++i) {
        // Half the depth moves a section out beyond the edge, and the half turn makes it face back
        // over the arena.
        city.Build("grandstand", edge.Moved({from + size.x * (static_cast<float>(i) + 0.5f), 0, size.z / 2}, 180),
                   size);
    }
}

/// A coloured lane with arrows that leads up to a ramp.
void AddRunUp(CityRegion& city, const Place& ramp, Color color) {
    constexpr float kLength = 60;
    const Place lane = ramp.Moved({0, 0, -kLength / 2});
    city.scenery.Draw(Tier::Floor, BoundsOf(lane, {10, 0, kLength}), [=](Painter& p) {
        p.Use(Surface::Marks, color);
        // The lane is given in the outer frame, so it has to be marked before `at` moves the
        // painter into the lane's own frame for the arrows.
        p.Mark(lane, {9, kLength});
        p.color = kRoadPaint;
        const auto at = p.At(lane);
        // Gives arrows at -26, -14, -2, 10 and 22. The last tip is at 28, short of the lane's end
        // at 30.
        for (float z = 4 - kLength / 2; z < kLength / 2 - 6; z += 12)
            p.Triangle({-3, 0.05f, z}, {0, 0.05f, z + 6}, {3, 0.05f, z});
    });
    for (float side : {-5.5f, 5.5f}) {
        for (float z : {0.0f, 8.0f, 16.0f}) city.Put("flag", ramp.Moved({side, 0, z}, side > 0 ? 0 : 180), 1, color);
        for (float z : {-12.0f, -36.0f}) city.clutter.push_back(ramp.Moved({side, 0, z}));
    }
}

/// Paves a block, but for a rectangle in its middle.
void PaveRound(CityRegion& city, const Block& block, const Block& hole) {
    // Sides 0 and 2 run the block's full length and take in the corners, while 1 and 3 are only as
    // long as the hole, so no corner is paved twice. `depth` is measured between the middles of
    // the edges, so the strips fit when both blocks share a centre.
    for (int side = 0; side < 4; ++side) {
        const float depth = Distance(block.Edge(side).position, hole.Edge(side).position);
        const float length = side % 2 ? hole.EdgeLength(side) : block.EdgeLength(side);
        city.Pave(Surface::Paving, PavingOf(block.district), hole.Edge(side).Moved({0, 0, depth / 2}), {length, depth});
    }
}

/// Lets computer drivers plan over a whole block, and onto it from the middle of one side.
void OpenToDrivers(CityRegion& city, const Block& area, const Block& block, int side) {
    // The strip runs kStreetHalf past the block's edge because the planning strips of the streets
    // stop short of the pavement; ending at the edge would leave a gap. When `area` is the block
    // itself the distance is 0 and just this extra is left.
    const float way = Distance(area.Edge(side).position, block.Edge(side).position) + kStreetHalf;
    city.solids.navigation.AddRectangle({area.centre}, area.half * 2);
    city.solids.navigation.AddRectangle(area.Edge(side).Moved({0, 0, way / 2}), {14, way});
}

} // namespace

void AddStadium(CityRegion& city, const Block& block) {
    const SoccerPitch& pitch = city.layout.pitch;
    // Length goes to x and width to z, so pitch.centre has to be turned a quarter and lie at the
    // block's centre for the pitch to fall inside the arena.
    const Block arena{block.district, block.centre, Vec2{pitch.length, pitch.width} / 2 + Vec2{kRunOff, kRunOff}};
    PaveRound(city, block, arena);
    OpenToDrivers(city, arena, block, 0);
    city.scenery.Draw(Tier::Floor, BoundsOf({block.centre}, OnGround(arena.half * 2)),
                      [pitch](Painter& p) { DrawPitch(p, pitch); });
    // Turning first and stepping back half a length afterwards gives a place on the goal line that
    // faces the middle, at either end.
    for (float turn : {0.0f, 180.0f})
        AddGoal(city, pitch.centre.Moved({}, turn).Moved({0, 0, -pitch.length / 2}), pitch.goalSize);
    for (int side = 0; side < 4; ++side) {
        const Place edge = arena.Edge(side);
        const float half = arena.EdgeLength(side) / 2;
        // On side 0 this is the stand left of the gate, ending 15 m from the middle, and the next
        // line adds the right one. The drivers' strip and the gate use side 0 too, so the three
        // have to move together.
        AddStands(city, edge, -half, side == 0 ? -kGateWidth / 2 : half);
        if (side == 0) AddStands(city, edge, kGateWidth / 2, half);
        // Just past the right-hand end of a side, so the four sides put one mast at each corner.
        const Vec3 corner = edge.Point({half + 8, 0, 8});
        AddFloodlight(city, corner, Lerp(block.centre, corner, 0.42f), 110);
        // The side test in the condition gives trees to sides 0 and 2 alone. With steps of 20 the
        // one x within 15 m of the middle is 0, so 12 of 13 trees are planted on each.
        for (float x = -120; x <= 120 && side % 2 == 0; x += 20) {
            if (std::abs(x) > kGateWidth / 2) city.Put("tree", block.Edge(side).Moved({x, 0, -26}, x), 1.3f);
        }
    }
    AddGate(city, block.Edge(0).Moved({0, 0, -6}), Banner::Arena, kGateWidth);
    city.Advertise(block.Edge(3).Moved({-110, 0, -10}, 30));
}

void AddYard(CityRegion& city, const Block& block) {
    city.Pave(Surface::Road, Color::Hex(0x6C7078), {block.centre}, block.half * 2);
    OpenToDrivers(city, block, block, 3);
    AddGate(city, block.Edge(3).Moved({0, 0, -1}), Banner::Parking, 20);
    const std::vector<ParkingPlace>& goals = city.layout.parkingPlaces;
    for (const Place& bay : YardBays(block)) {
        for (float side : {-0.5f, 0.5f})
            city.Pave(Surface::Marks, kRoadPaint, bay.Moved({side * kBaySize.x, 0, 0}), {0.16f, kBaySize.y});
        city.Pave(Surface::Marks, kRoadPaint, bay.Moved({0, 0, kBaySize.y / 2}), {kBaySize.x, 0.16f});
        // A bay is needed if it lies within 2.5 bay widths of a goal. In a row set one width apart
        // that keeps the goal's bay and two on each side empty, at 0, 1 and 2 widths, while one at
        // 3 widths may be filled.
        const bool needed = std::any_of(goals.begin(), goals.end(), [&bay](const ParkingPlace& goal) {
            return Distance(goal.bay.position, bay.position) < 2.5f * kBaySize.x;
        });
        // No draw is made for a needed bay, so moving a goal can shift the random choices that
        // follow.
        if (!needed && city.dice.Chance(0.8f)) city.parkedCars.push_back(bay);
    }
    for (float z : {-60.0f, -20.0f, 20.0f, 60.0f}) {
        const Place island{block.centre + Vec3{10, 0, z}};
        city.Pave(Surface::Marks, kLawn.Scaled(0.85f), island, {92, 8});
        for (float x : {-40.0f, 0.0f, 40.0f}) city.Put("tree", island.Moved({x, 0, 0}, x + z));
        // 3 m off the island's middle line is still within its half width of 4 m.
        for (float x : {-20.0f, 20.0f}) city.Light(island.Moved({x, 0, Sign1(x) * 3}, x > 0 ? 0 : 180));
    }
}

void AddStuntGround(CityRegion& city, const Block& block) {
    city.Pave(Surface::Road, Color::Hex(0x747880), {block.centre}, block.half * 2);
    OpenToDrivers(city, block, block, 0);
    AddGate(city, block.Edge(0).Moved({0, 0, -1}), Banner::Stunts, 20);
    city.scenery.Draw(Tier::Floor, BoundsOf({block.centre}, {60, 0, 60}), [centre = block.centre](Painter& p) {
        // The rings grow outwards by their width of 2 m and cover 5 to 7, 12 to 14 and 19 to 21 m,
        // well inside the 60 m bounds.
        for (auto [radius, rgb] : {std::pair{5.0f, 0xE04828u}, {12.0f, 0xF2F2EEu}, {19.0f, 0xFFC400u}}) {
            p.Use(Surface::Marks, Color::Hex(rgb));
            DrawRing(p, centre, radius, 2);
        }
    });
    for (int side = 0; side < 4; ++side) {
        const Vec3 corner = block.Edge(side).Point({block.EdgeLength(side) / 2 - 4, 0, -4});
        AddFloodlight(city, corner, Lerp(block.centre, corner, 0.5f), 80);
        // These lie about 16.5 m from the centre, between the second ring, which ends at 14, and
        // the third, which starts at 19.
        for (float x : {-4.0f, 4.0f})
            city.clutter.push_back(Place{block.centre, 90.0f * static_cast<float>(side)}.Moved({x, 0, 16}));
    }
    for (float x : {-60.0f, 60.0f})
        city.Build("grandstand", block.Edge(1).Moved({x, 0, -10}, 180), PropNamed("grandstand").size);
    city.Advertise(block.Edge(2).Moved({40, 0, -6}, 180));
    for (const Place& ramp : city.layout.ramps) {
        // The layout lists ramps without regard to blocks, so the district picks out the ones
        // here. The ramps themselves are not built by this function; it adds just their run-ups.
        if (city.map.DistrictAt(ramp.position) == block.district)
            AddRunUp(city, ramp, Color::Hex(ramp.Forward().z > 0 ? 0x2888E0 : 0xF06028));
    }
    for (float x : {-115.0f, -15.0f, 15.0f, 115.0f}) city.Put("containers", block.Edge(1).Moved({x, 0, -8}));
    for (float x = -130; x <= 130; x += 20) {
        // Steps from -130 land on odd tens, so this leaves out -10 and 10 and opens the row from
        // -30 to 30.
        if (std::abs(x) > 20) city.Put("flag", block.Edge(3).Moved({x, 0, -2}, 90));
    }
    for (float x : {-90.0f, -50.0f, 50.0f, 90.0f})
        city.Put("tent", block.Edge(3).Moved({x, 0, -8}), 1, Color::Hex(0xFFD040));
}

// Almost everything is measured from the garage door, whose forward points into the workshop, so a
// negative z is on the drive. `drive` is a straight distance to the middle of edge 0, so the door
// has to lie straight in from there.
void AddGarage(CityRegion& city, const Block& block) {
    const Place door = city.layout.garageDoor;
    const Vec3 size = PropNamed("workshop").size;
    const Place shop = door.Moved({0, 0, size.z / 2}, 180);
    const float drive = Distance(door.position, block.Edge(0).position);
    city.Pave(Surface::Paving, PavingOf(block.district), {block.centre}, block.half * 2);
    city.Put("workshop", shop);
    // One strip covers the workshop's floor and the drive, and runs 4 m over the block's edge.
    // With a depth of 20 and a drive of 36 it is 60 long and centred at -10, so it reaches from
    // -40 to 20.
    city.Pave(Surface::Marks, kCityAsphalt, door.Moved({0, 0, (size.z - drive - 4) / 2}),
              {kWorkshopDoor.x, size.z + drive + 4});
    for (float side : {-1.0f, 1.0f}) {
        city.Pave(Surface::Marks, Color::Hex(0xFFC400), door.Moved({side * 6.2f, 0, -drive / 2}), {0.4f, drive});
        city.Pave(Surface::Marks, kLawn.Scaled(0.8f), door.Moved({side * 24, 0, -25}), {28, 14});
        for (float x : {13.0f, 20.0f, 27.0f}) city.Put("flag", door.Moved({side * x, 0, -30}), 1, Color::Hex(0xFFC400));
        city.Light(door.Moved({side * 9, 0, -drive / 2}, -90 * side));
        for (float x : {15.0f, 20.0f, 25.0f}) city.parkedCars.push_back(door.Moved({side * x, 0, -8}, 180 - side * 20));
        for (float z : {-24.0f, -4.0f, 16.0f}) city.Put("palm", door.Moved({side * 38, 0, z}, z * 9), 1.2f);
    }
    // At 43 m wide and 44 m apart they stand 1 m from each other, so wider buildings need a wider
    // spacing.
    for (float x : {-44.0f, 0.0f, 44.0f}) city.Build("apartments", block.Edge(2).Moved({x, 0, -12}), {43, 30, 24});
    city.Advertise(block.Edge(0).Moved({-54, 0, -14}, 35));
}

} // namespace ruvo::art
