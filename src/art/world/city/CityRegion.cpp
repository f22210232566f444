/*
 * Fills a `CityRegion` in its constructor: streets, ramps, blocks, kerbside, then the country and
 * the fence round it. What is seen goes into `scenery` and what is hit into `solids`, and the two
 * are separate, so a new object has to be added to both unless a helper such as `Put` or `Build`
 * does so. Drawing is handed over as closures that hold copies of what they need. Blocks draw from
 * the one `dice`, so their order decides how they turn out.
 */
#include "art/world/city/CityRegion.h"

#include "art/world/land/Land.h"

namespace ruvo::art {
namespace {

constexpr float kFenceHeight = 4000, kFenceThickness = 40; // metres; the solid is out of reach of a flying car

void AddBlock(CityRegion& city, const Block& block) {
    // Only the kind of ground under the wheels is chosen here; the visible floor is drawn by the
    // functions below.
    const bool lawn = block.district == District::Park;
    (lawn ? city.solids.grass : city.solids.asphalt).AddRectangle({block.centre}, block.half * 2);
    switch (block.district) {
    case District::Park: return AddPark(city, block);
    case District::Square:
    case District::Plaza: return AddSquare(city, block);
    case District::Quay: return AddQuay(city, block);
    case District::Stadium: return AddStadium(city, block);
    case District::Yard: return AddYard(city, block);
    case District::Stunts: return AddStuntGround(city, block);
    case District::Garage: return AddGarage(city, block);
    default: return AddBuildings(city, block);
    }
}

void AddRamp(CityRegion& city, const Place& foot) {
    const Prop& ramp = PropNamed("ramp");
    const Vec3 size = ramp.size;
    city.scenery.Put(ramp, foot.Moved({0, 0, size.z / 2}));
    const Place lip = foot.Moved({0, size.y, size.z});
    // One sweep makes both the slope, from foot to lip, and the upright back, from the lip down to
    // the ground beneath it. The two triangles below close the sides of the wedge.
    city.solids.asphalt.AddSweep({foot, lip, foot.Moved({0, 0, size.z})}, {{-size.x / 2, 0}, {size.x / 2, 0}});
    for (float side : {-size.x / 2, size.x / 2}) {
        city.solids.walls.Add(foot.Point({side, 0, 0}), lip.Point({side, 0, 0}), foot.Point({side, 0, size.z}));
    }
    // Hangs 10 m beyond the lip and 1.6 m above its height, in the path of a jump.
    city.gems.push_back(lip.Point({0, 1.6f, 10}));
}

LandPtr AddCountry(CityRegion& city) {
    std::vector<const RoadLine*> roads;
    for (const CityRoad& road : city.map.Roads()) {
        const Place middle = road.line.At(road.line.Length() / 2);
        // Probes the map 1 m to either side of the road's middle. A road with no district on at
        // least one side borders on open country, and needs the land fitted to it.
        const auto outside = [&](float side) {
            return city.map.DistrictAt(middle.Point({side, 0, 0})) == District::None;
        };
        if (outside(-1) || outside(1)) roads.push_back(&road.line);
    }
    const Bounds grid{OnGround(city.map.GridLow()), OnGround(city.map.GridHigh())};
    const auto land = std::make_shared<const Land>(city.map.Spec().land, Vec3{}, roads, grid);
    for (const RoadLine* road : roads) AddSpans(*road, kStreetHalf, land, city.scenery, &city.solids);
    AddLand(land, city.scenery, &city.solids);
    return land;
}

/// What shows of the fence: a red and white barrier that follows the ground, and floats where there is water.
void DrawBarrier(Painter& p, const Land& land, const Place& middle, float length) {
    constexpr float kPanelLength = 4, kHeight = 1.7f;
    // An even number of panels lets a stretch start red and end white, so the colours go on
    // alternating into the next one. A length of 78 m gives 20 panels of 3.9 m.
    const int panels = 2 * RoundToInt(length / kPanelLength / 2);
    const auto foot = [&](int post) {
        const Vec2 point = OnMap(middle.Point({length * (static_cast<float>(post) / panels - 0.5f), 0, 0}));
        return OnGround(point, Max(land.Height(point), kSeaLevel));
    };
    for (int panel = 0; panel < panels; ++panel) {
        const Vec3 from = foot(panel), to = foot(panel + 1);
        p.Glow(panel % 2 ? 0xF4F4F0 : 0xE0342C);
        for (const float y : {0.35f, 1.1f})
            p.TwoSided(from + kUp * y, from + kUp * (y + 0.5f), to + kUp * (y + 0.5f), to + kUp * y);
        p.Paint(0x4A505A);
        // Only the near post of a panel is drawn, as the far one belongs to the next panel or
        // stretch. It starts 1 m down so that no gap shows on a slope.
        if (p.fine) p.Rod(from - kUp, from + kUp * kHeight, 0.12f);
    }
}

void AddBarrier(CityRegion& city, const LandPtr& land, const Place& edge, float length) {
    constexpr float kStretch = 80, kHeadroom = 20; // metres
    const int stretches = RoundToInt(length / kStretch);
    // Stretches are evened out to fill the edge exactly: 900 m makes 11 of about 82 m, each with
    // bounds of its own.
    const float each = length / static_cast<float>(stretches);
    for (int i = 0; i < stretches; ++i) {
        const Place middle = edge.Moved({each * (static_cast<float>(i) + 0.5f) - length / 2, 0, 0});
        Bounds bounds;
        // The ground is sampled at the ends and the middle only, so the headroom has to cover any
        // rise between them.
        for (const float x : {-each / 2, 0.0f, each / 2}) {
            const Vec2 point = OnMap(middle.Point({x, 0, 0}));
            bounds.Include(Bounds::Around(OnGround(point, Max(land->Height(point), kSeaLevel)), {2, kHeadroom, 2}));
        }
        city.scenery.Draw(Tier::Detail, bounds, [=](Painter& p) { DrawBarrier(p, *land, middle, each); });
    }
}

void AddFence(CityRegion& city, const LandPtr& land) {
    // Treats the whole drivable rectangle as one block, to have its four edges worked out in the
    // same way.
    const Block all{District::None, OnGround((city.layout.low + city.layout.high) / 2),
                    (city.layout.high - city.layout.low) / 2};
    for (int side = 0; side < 4; ++side) {
        // An edge faces outwards, so moving by half the thickness puts the inner face on the edge
        // itself. The box starts 100 m down to leave no way under it, and the extra length closes
        // the corners.
        city.solids.AddBox(all.Edge(side).Moved({0, -100, kFenceThickness / 2}),
                           {all.EdgeLength(side) + 2 * kFenceThickness, kFenceHeight, kFenceThickness});
        AddBarrier(city, land, all.Edge(side), all.EdgeLength(side));
    }
}

} // namespace

CityRegion::CityRegion(const CityMap& cityMap, const CityLayout& cityLayout) : map(cityMap), layout(cityLayout) {
    AddStreets(*this);
    for (const Place& foot : layout.ramps) AddRamp(*this, foot);
    for (const Block& block : map.Blocks()) AddBlock(*this, block);
    AddKerbside(*this);
    // `AddCountry` runs first, as an argument, because the barrier takes its height from the land
    // that it returns.
    AddFence(*this, AddCountry(*this));
}

void CityRegion::Put(std::string_view prop, const Place& place, float scale, Color tint) {
    PutSolid(PropNamed(prop), place, scenery, &solids, scale, tint);
}

void CityRegion::Build(std::string_view prop, const Place& place, Vec3 size, float partyWall) {
    BuildHollow(prop, place, size, partyWall);
    // The solid has the full width and depth but stops at 0.7 of the height, so a 100 m tower is
    // solid up to 70 m.
    solids.AddBox(place, size * Vec3{1, 0.7f, 1});
}

void CityRegion::BuildHollow(std::string_view prop, const Place& place, Vec3 size, float partyWall) {
    scenery.Build(PropNamed(prop), place, size, partyWall);
    // Takes the same arguments as the drawing above, so that what blocks the view matches what is
    // seen. No walls are added here: the caller has to supply them.
    const std::vector<Volume> overhangs = Scenery::OverhangsOf(PropNamed(prop), place, size, partyWall);
    solids.overhangs.insert(solids.overhangs.end(), overhangs.begin(), overhangs.end());
}

void CityRegion::Pave(Surface surface, Color color, const Place& centre, Vec2 size) {
    // Paint with a side under 5 m counts as detail: a garden path of 4.5 by 8.4 m does, a pool of
    // 26 by 11 m does not.
    const Tier tier = surface == Surface::Marks && Min(size.x, size.y) < 5 ? Tier::Detail : Tier::Floor;
    scenery.Draw(tier, BoundsOf(centre, {size.x, 0, size.y}), [=](Painter& p) {
        p.Use(surface, color);
        const auto at = p.At(centre);
        // Paint lies 2 cm above the floor, or the two would flicker through each other.
        p.Plane(kUp * (surface == Surface::Marks ? 0.02f : 0), size);
    });
}

void CityRegion::Light(const Place& foot, bool old) {
    Put(old ? "lantern" : "streetLamp", foot);
    // The bulb's offset belongs to the prop chosen above, so the two choices must change together.
    scenery.lamps.push_back({.position = foot.Point(old ? kLanternBulb : kStreetLampBulb),
                             .color = Color::Hex(old ? 0xFFC078 : 0xFFDCA8),
                             .reach = old ? 18.0f : 23.0f});
}

void CityRegion::Advertise(const Place& foot) {
    Put("hoarding", foot);
    billboards.push_back(foot);
}

Color PavingOf(District district) {
    switch (district) {
    case District::OldTown:
    case District::Square: return Color::Hex(0xDCC4A0);
    case District::Beach: return Color::Hex(0xF0D8C4);
    case District::Warehouses:
    case District::Quay: return Color::Hex(0xB4B2AC);
    case District::Towers:
    case District::Plaza: return Color::Hex(0xC4C8D0);
    default: return Color::Hex(0xD0CCC4);
    }
}

} // namespace ruvo::art
