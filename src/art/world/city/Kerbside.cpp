/*
 * Furnishes the edges of the roads. A road with a spec is treated as a country road and furnished
 * in one pass; a town street is done twice, with its frame turned half round, so one description
 * of the right-hand side serves both. After that a road may get a coin in its middle, and last
 * come the posts of the traffic lights. Choices come from the shared city.dice, so adding,
 * dropping or moving a draw changes what follows.
 */
#include <algorithm>

#include "art/world/city/CityRegion.h"

namespace ruvo::art {
namespace {

constexpr float kPostLine = 10.6f; // metres from the centre line
constexpr float kParkingLine = 8.4f;
constexpr float kMarkerClearance = 24;
constexpr float kCountryLampGap = 30;
constexpr float kBillboardGap = 330;
constexpr std::uint32_t kFlags[] = {0xFF5038, 0xFFC820, 0x28A0F0, 0xE050B0};

// Null means that no street trees grow there, so test the result before use. Districts not named
// here, None among them, get the plain tree.
const char* TreeOf(District district) {
    switch (district) {
    case District::Beach: return "palm";
    case District::OldTown:
    case District::Square: return "cypress";
    case District::Warehouses:
    case District::Quay:
    case District::Stunts: return nullptr;
    default: return "tree";
    }
}

// Call this only where TreeOf gives a name: outside the Suburb that name is compared with a
// string_view, which cannot be made from null. Palms and cypresses get kClear and use no draw.
Color LeavesOf(District district, RandomStream& dice) {
    constexpr std::uint32_t kGreens[] = {0x66B83E, 0x52A840, 0x8CC440},
                            kGardens[] = {0x66B83E, 0x52A840, 0xF4A0C4, 0xE8A030};
    if (district == District::Suburb) return Color::Hex(kGardens[dice.Index(std::size(kGardens))]);
    return TreeOf(district) == std::string_view("tree") ? Color::Hex(kGreens[dice.Index(std::size(kGreens))]) : kClear;
}

bool NearMarker(const CityLayout& layout, Vec3 point) {
    return std::any_of(layout.markers.begin(), layout.markers.end(), [point](const MarkerPlace& marker) {
        return Distance(marker.place.position, point) < kMarkerClearance;
    });
}

/// The right-hand side of a street, from its middle and facing with the traffic.
void FurnishStreet(CityRegion& city, const Place& middle, float length) {
    RandomStream& dice = city.dice;
    District district = city.map.DistrictAt(middle.Point(kRight));
    // Where the right-hand side has no district, the street is furnished like the side across from
    // it.
    if (district == District::None) district = city.map.DistrictAt(middle.Point(-kRight));
    const bool old = district == District::OldTown || district == District::Square || district == District::Park;
    // Shares are parts of the whole line, whose ends are the middles of the junctions at -0.5 and
    // 0.5, so the values below stay within 0.4. The turn of -90 makes things face the road.
    const auto spot = [&](float share, float offset = kPostLine) {
        return middle.Moved({offset, 0, share * length}, -90);
    };

    // The other side has its lamps halfway between these.
    for (float share : {-0.3125f, -0.0625f, 0.1875f, 0.39f}) city.Light(spot(share), old);
    for (float share : {-0.37f, -0.22f, -0.13f, 0.09f, 0.27f, 0.34f}) {
        if (const char* tree = TreeOf(district); tree && dice.Chance(0.8f)) {
            city.Put(tree, spot(share).Moved({}, dice.Float(0, 360)), dice.Float(0.8f, 1.05f),
                     LeavesOf(district, dice));
        }
    }
    // Another -90 on top of the spot's own turns the sign to face the traffic that comes up to it.
    if (dice.Chance(0.5f)) city.scenery.Put(PropNamed("roadSign"), spot(-0.27f).Moved({}, -90));
    // The kerb is open in the middle of a side with gates, so these districts get no more than
    // lamps, trees and a sign. The bench or bus stop at a share of 0.02 could block the way in.
    if (HasGates(district)) return;
    // Both sides have to be OldTown. Both passes then hang bunting, which puts it at 0.1 and 0.31
    // either way from the middle.
    if (district == District::OldTown && city.map.DistrictAt(middle.Point(-kRight)) == district) {
        for (float share : {0.1f, 0.31f}) city.scenery.Put(PropNamed("bunting"), middle.Moved({0, 0, share * length}));
    }
    if (district == District::Towers || district == District::Midtown || district == District::OldTown) {
        for (float share : {-0.1f, 0.23f, -0.34f}) city.Put("planter", spot(share, 10.9f));
        if (dice.Chance(0.3f)) city.Put("kiosk", spot(-0.025f, 11.6f));
    }
    for (float share : {-0.4f, 0.14f}) {
        if (district == District::Towers || district == District::Beach)
            city.Put("flag", spot(share).Moved({}, -90), 0.9f, Color::Hex(kFlags[dice.Index(std::size(kFlags))]));
    }
    // The stop and the bench share a spot, so at most one is built: 16 in 100 get the stop, and
    // half of the other 84, so 42, the bench. In Warehouses the second draw is made but builds
    // nothing.
    if (dice.Chance(0.16f)) {
        city.Put("busStop", spot(0.02f, 12.6f));
    } else if (dice.Chance(0.5f) && district != District::Warehouses) {
        city.Put("bench", spot(0.02f, 12.8f));
    }
    if (dice.Chance(0.45f)) city.clutter.push_back(spot(dice.Chance(0.5f) ? 0.055f : -0.17f));
    for (float share : {-0.24f, -0.2f, 0.12f, 0.16f}) {
        const Place bay = middle.Moved({kParkingLine, 0, share * length});
        // The draw comes before the marker test, so moving a marker does not disturb the dice.
        if (dice.Chance(0.65f) && !NearMarker(city.layout, bay.position)) city.parkedCars.push_back(bay);
    }
}

void FurnishCountryRoad(CityRegion& city, const CityRoad& road) {
    const RoadLine& line = road.line;
    const auto stretchAt = [&line](float along) { return line.StretchAt(static_cast<int>(along / line.Step())); };
    float side = 1;
    // The side changes in the loop's own step, so it goes on alternating past places that
    // `continue` skips.
    for (float along = kCountryLampGap; along < line.Length() - kCountryLampGap / 2;
         along += kCountryLampGap, side = -side) {
        const Place here = line.At(along);
        if (stretchAt(along) != Stretch::tunnel) city.Light(here.Moved({side * kPostLine, 0, 0}, -90 * side));
        if (stretchAt(along) != Stretch::ground || road.spec->planting.empty()) continue;
        city.Put(road.spec->planting, here.Moved({-side * kPostLine, 0, 0}, city.dice.Float(0, 360)),
                 city.dice.Float(1, 1.25f));
        // Behind the lamp, and sunk 0.4 m because the ground falls away beyond the street's edge.
        city.Put(road.spec->planting, here.Moved({side * 16, -0.4f, 0}, city.dice.Float(0, 360)),
                 city.dice.Float(0.9f, 1.4f));
    }
    // `side` carries on from the lamps. Starting at 105 and stopping 60 m before the end keeps
    // both looks, 30 m back and 30 m on, within the road.
    for (float along = 105; along < line.Length() - 60; along += kBillboardGap, side = -side) {
        if (stretchAt(along - 30) != Stretch::ground || stretchAt(along + 30) != Stretch::ground) continue;
        city.Advertise(line.At(along).Moved({side * 23, 0, 0}, side > 0 ? 200 : 20));
    }
}

/// A coin there would be picked up unseen, and pass for part of a mission's pay.
bool IsStartOrGoal(const CityLayout& layout, Vec3 point) {
    constexpr float kReach = 20; // metres
    const auto near = [point](const Place& place) { return Distance(place.position, point) < kReach; };
    return std::ranges::any_of(layout.spawns, near) || std::ranges::any_of(layout.goals, near);
}

} // namespace

void AddKerbside(CityRegion& city) {
    for (const CityRoad& road : city.map.Roads()) {
        const Place middle = road.line.At(road.line.Length() / 2);
        if (road.spec) {
            FurnishCountryRoad(city, road);
        } else {
            for (float turn : {0.0f, 180.0f}) FurnishStreet(city, middle.Moved({}, turn), road.line.Length());
        }
        if (!city.dice.Chance(0.6f)) continue;
        const Vec3 coin = middle.Point({city.dice.Float(-2, 2), 1.1f, 0});
        if (!IsStartOrGoal(city.layout, coin)) city.coins.push_back(coin);
    }
    for (const LightSite& light : city.layout.lights) {
        // Posts are added one for each light in the order of layout.lights; keep that order if
        // anything matches them by index.
        city.signalPosts.push_back(light.stop.Moved({kPostLine - 5.3f, 0, 1}, 180));
        city.Put("signalPost", city.signalPosts.back());
    }
}

} // namespace ruvo::art
