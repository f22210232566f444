/*
 * Fills the blocks that are built over, with `AddBuildings` choosing the layout by district.
 * Positions are given relative to an edge or a quarter of the block that faces the street, so
 * negative z leads inwards and one piece of code serves all four sides. Sizes and variety come
 * from `city.dice`; one more or one fewer draw changes whatever is drawn after it.
 */
#include "art/world/city/CityRegion.h"

namespace ruvo::art {
namespace {

constexpr float kSkylineRadius = 420; // metres from the television tower at which towers are lowest

/// Houses wall to wall round a block. Each side takes one corner, and a roof closes the yard between them.
void AddTerrace(CityRegion& city, const Block& block, std::string_view prop, Vec2 widths, float partyWall) {
    const Vec3 usual = PropNamed(prop).size;
    for (int side = 0; side < 4; ++side) {
        // Stops one house depth short, because the first house of the next side fills that corner.
        // A side of 100 m with houses 12 m deep runs from -50 to 38.
        const float end = block.EdgeLength(side) / 2 - usual.z;
        // The last house ends at `end` give or take rounding, and the 1 m of slack keeps a sliver
        // from following it.
        for (float x = -block.EdgeLength(side) / 2; x < end - 1;) {
            // An exact comparison works here, as `x` still holds the very value it started with.
            // The corner house gets no party wall, since its flank shows to the other street.
            const bool corner = x == -block.EdgeLength(side) / 2;
            float width = city.dice.Float(widths.x, widths.y);
            // A remainder too narrow for a house goes to this one. With widths from 12 m the limit
            // is 8.4 m: if 20 m are left and 14 are drawn, the house takes all 20.
            if (end - x - width < widths.x * 0.7f) width = end - x;
            const Place lot = block.Edge(side).Moved({x + width / 2, 0, -usual.z / 2});
            city.BuildHollow(prop, lot, {width, usual.y, usual.z}, corner ? 0 : partyWall);
            x += width;
        }
    }
    const Vec2 yard = block.half * 2 - Vec2{usual.z, usual.z} * 2;
    city.Pave(Surface::Paving, PavingOf(block.district), {block.centre}, block.half * 2);
    // The roof lies at the height of the party walls, over what is left of the block inside the
    // four rows.
    city.scenery.Draw(Tier::Structure, BoundsOf({block.centre}, OnGround(yard, partyWall)), [=](Painter& p) {
        p.Paint(0x8CA078);
        p.Plane(block.centre + kUp * partyWall, yard);
    });
    // `BuildHollow` adds no walls, so this one box stands for the houses and the yard together, up
    // to 0.8 of their height.
    city.solids.AddBox({block.centre}, {2 * block.half.x, usual.y * 0.8f, 2 * block.half.y});
}

/// Calls `visit` with the middle of each quarter of a block, facing a street.
template <class Visit>
void EachQuarter(const Block& block, Visit visit) {
    for (int side = 0; side < 4; ++side) {
        // A quarter of this side along and a quarter of the adjacent one inwards is the middle of
        // a quarter, and the four sides reach four different ones. The last side asks for
        // `EdgeLength(4)`, which must therefore be valid.
        visit(block.Edge(side).Moved({block.EdgeLength(side) / 4, 0, -block.EdgeLength(side + 1) / 4}), side);
    }
}

void AddTowers(CityRegion& city, const Block& block) {
    // Runs from 0 at 420 m from the plaza to 1 at 100 m. At 260 m it is 0.5, which gives 152.5 m
    // before the random factor, so between about 107 and 152.5 m.
    const float centrality =
        InverseLerp(kSkylineRadius, 100, Distance(block.centre, city.map.BlockOf(District::Plaza).centre));
    EachQuarter(block, [&](const Place& lot, int) {
        const float width = city.dice.Float(50, 60), depth = city.dice.Float(50, 60);
        // Pushes the tower from the middle of its quarter towards the street corner, to 1 m from
        // the edges. In a quarter 70 m wide, a 50 m tower has 10 m to spare on each side and moves
        // 9.
        const Place corner = lot.Moved({(block.half.x - width) / 2 - 1, 0, (block.half.y - depth) / 2 - 1});
        city.Build("tower", corner, {width, Lerp(95, 210, centrality) * city.dice.Float(0.7f, 1), depth});
    });
}

void AddHotels(CityRegion& city, const Block& block) {
    constexpr std::uint32_t kCanvas[] = {0xFF6A50, 0x30B8E0, 0xFFD040, 0xFFFFFF};
    EachQuarter(block, [&](const Place& lot, int) {
        city.Put("hotel", lot.Moved({4, 0, 8}));
        city.Pave(Surface::Marks, Color::Hex(0x38C0E8), lot.Moved({4, 0, -20}), {26, 11});
        for (float x : {-14.0f, -7.0f, 15.0f, 22.0f}) {
            city.Put("parasol", lot.Moved({x, 0, 28}), 1, Color::Hex(kCanvas[city.dice.Index(std::size(kCanvas))]));
        }
        for (float z : {-20.0f, 0.0f, 24.0f})
            city.Put("palm", lot.Moved({-27, 0, z}, city.dice.Float(0, 360)), city.dice.Float(1, 1.4f));
    });
}

void AddWarehouses(CityRegion& city, const Block& block) {
    EachQuarter(block, [&](const Place& lot, int) {
        // One roll decides for the whole lot, as `kind` stays in scope in the `else` branches: 60%
        // warehouses, 25% containers and 15% tanks.
        if (const float kind = city.dice.Value(); kind < 0.6f) {
            city.Put("warehouse", lot.Moved({2, 0, 5}));
            city.clutter.push_back(lot.Moved({city.dice.Float(-20, 20), 0, 29}));
        } else if (kind < 0.85f) {
            for (float x : {-18.0f, 2.0f, 22.0f}) {
                for (float z : {2.0f, 23.0f}) city.Put("containers", lot.Moved({x, 0, z}));
            }
        } else {
            for (float x : {-15.0f, 15.0f}) city.Put("tank", lot.Moved({x, 0, 12}), 0.85f);
        }
    });
}

void DrawFence(Painter& p, float length, bool hedge) {
    if (!p.fine) return;
    p.Paint(hedge ? 0x3C8C3C : 0xFAFAF4);
    if (hedge) return p.Post({}, {length, 1.1f, 0.9f});
    for (float y : {0.4f, 0.85f})
        p.TwoSided({-length / 2, y, 0}, {-length / 2, y + 0.16f, 0}, {length / 2, y + 0.16f, 0}, {length / 2, y, 0});
    // Steps of a quarter of the length give five posts, with one at either end.
    for (float x = -length / 2; x <= length / 2; x += length / 4) p.Rod({x, 0, 0}, {x, 1.2f, 0}, 0.1f);
}

void AddGardens(CityRegion& city, const Block& block) {
    constexpr std::uint32_t kShrubs[] = {0x4C9F42, 0x3F9048, 0xE86CA0, 0xF0C840};
    constexpr int kLots = 4; // along a side; the last is the next side's
    RandomStream& dice = city.dice;
    for (int side = 0; side < 4; ++side) {
        const float width = block.EdgeLength(side) / kLots;
        for (int lot = 0; lot < kLots - 1; ++lot) {
            // Three lots a side are placed, at -1.5, -0.5 and 0.5 widths from the middle: -45, -15
            // and 15 m on a side of 120 m. The fourth, at 45 m, would collide with the first lot
            // round the corner.
            const Place gate = block.Edge(side).Moved({width * (static_cast<float>(lot) + 0.5f - kLots / 2), 0, 0});
            city.Put("house", gate.Moved({0, 0, -15}));
            city.Pave(Surface::Marks, Color::Hex(0xC0BAB0), gate.Moved({0, 0, -9.6f}), {19, 2.4f});
            city.Pave(Surface::Marks, Color::Hex(0xC0BAB0), gate.Moved({0, 0, -4.2f}), {4.5f, 8.4f});
            // Rolled once a lot and outside the drawing, so that both halves of the front match.
            const bool hedge = dice.Chance(0.5f);
            // Each run is 12.6 m long, so it starts 2.9 m from the middle and leaves a gap of 5.8
            // m for the path of 4.5 m.
            for (float x : {-9.2f, 9.2f}) {
                const Place run = gate.Moved({x, 0, -0.7f});
                city.scenery.Draw(Tier::Structure, BoundsOf(run, {13, 1, 1}), [run, hedge](Painter& p) {
                    const auto at = p.At(run);
                    DrawFence(p, 12.6f, hedge);
                });
                city.Put("bush", gate.Moved({x * 0.8f, 0, -6}, dice.Float(0, 360)), dice.Float(0.7f, 1),
                         Color::Hex(kShrubs[dice.Index(std::size(kShrubs))]));
            }
            city.Put(dice.Chance(0.3f) ? "pine" : "tree",
                     gate.Moved({dice.Float(-12, 12), 0, dice.Float(-42, -27)}, dice.Float(0, 360)),
                     dice.Float(1.2f, 1.8f));
        }
    }
}

} // namespace

void AddBuildings(CityRegion& city, const Block& block) {
    // Terraces and suburbs return early because they lay their own floor; the other districts go
    // on to the shared paving below, and their buildings follow.
    if (block.district == District::OldTown) return AddTerrace(city, block, "townhouse", {12, 18}, 10.7f);
    if (block.district == District::Midtown) return AddTerrace(city, block, "apartments", {22, 34}, 17.3f);
    if (block.district == District::Suburb) {
        city.Pave(Surface::Ground, kLawn, {block.centre}, block.half * 2);
        return AddGardens(city, block);
    }
    city.Pave(block.district == District::Warehouses ? Surface::Road : Surface::Paving, PavingOf(block.district),
              {block.centre}, block.half * 2);
    if (block.district == District::Towers) AddTowers(city, block);
    if (block.district == District::Beach) AddHotels(city, block);
    if (block.district == District::Warehouses) AddWarehouses(city, block);
}

} // namespace ruvo::art
