/*
 * Turns the city map and its spec into a CityLayout: streets, spawns, markers, goals, lights and
 * grounds. LayOutCity fills one layout step by step, and the order matters: OnRoad asks that
 * layout's own NearestRoad, which searches the streets, so they must be in before a spot is
 * placed. Spots are thus snapped to a road first and then, where needed, moved into a lane or to
 * the kerb. A wrong marker count, missing spawns or goals and unknown bay numbers end in a
 * FatalError.
 */
#include "art/world/layout/CityMap.h"
#include "engine/core/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Lists.h"

namespace ruvo::art {
namespace {

constexpr int kMarkerCount = 13;
constexpr int kStartCount = 7;
constexpr float kInnerLane = 1.8f; // metres right of the centre line; traffic keeps further out
constexpr float kKerbLane = 8.4f;
constexpr float kStopDistance = 16.5f; // metres before the middle of a junction
constexpr float kTrafficLane = 5;

constexpr int kBaysInRow = 24;
constexpr float kAisleSpacing = 40, kAisleHalfWidth = 8;
constexpr float kCrossAisle = 14; // metres inside the yard's western edge
constexpr float kFirstBay = 32;

Street StreetOf(const CityRoad& road) {
    // A road with a spec keeps every second sample, the others just their two ends. The loop stops
    // before the last sample, which is added after it: 5 segments give samples 0, 2, 4 and then 5.
    Street street{road.from, road.to, {}, road.line.Length()};
    const int stride = road.spec ? 2 : road.line.Segments();
    for (int i = 0; i < road.line.Segments(); i += stride) street.points.push_back(road.line.Sample(i).position);
    street.points.push_back(road.line.Sample(road.line.Segments()).position);
    return street;
}

/// The nearest point of a road, facing the way that is nearer to the spot's heading.
Place OnRoad(const CityLayout& city, const SpotSpec& spot) {
    // A road at yaw 90 stays as it is for a heading of 30, but is turned to 270 for a heading of
    // 250.
    const Place road = city.NearestRoad({spot[0], 0, spot[1]});
    return std::abs(DeltaAngle(road.yaw, spot[2])) > 90 ? road.Moved({}, 180) : road;
}

MarkerPlace MarkerAt(Place road) {
    MarkerPlace marker{road.Moved({kKerbLane, 0, 0}), {}};
    // Even starts stand right of the centre line, odd ones left, at 0, 9, 18, 41, 50, 59 and 68 m
    // behind the road point.
    for (int i = 0; i < kStartCount; ++i) {
        // Chasers take the points from 3 on, and leave the player a head start.
        const float behind = 9.0f * static_cast<float>(i) + (i >= 3 ? 14 : 0);
        marker.starts.push_back(road.Moved({i % 2 ? -kInnerLane : kInnerLane, 0, -behind}));
    }
    return marker;
}

ParkingPlace ParkingAt(const Block& yard, Place bay) {
    const Place gate = yard.Edge(3);
    const Vec3 inside = gate.Point({0, 0, -kCrossAisle});
    // The bay faces away from its aisle, so going back by this depth lands on the aisle's centre
    // line.
    const float depth = kBaySize.y / 2 + kAisleHalfWidth;
    const Vec3 aisle = bay.Point({0, 0, -depth});
    ParkingPlace place{bay, {gate.Point({0, 0, kStreetHalf}), inside}};
    // An aisle level with the gate is reached straight on; for the others the path turns inside
    // the gate and follows the cross aisle to their z.
    if (std::abs(aisle.z - inside.z) > 1) place.approach.push_back({inside.x, inside.y, aisle.z});
    // Swing out to the far side of the aisle to enter the bay straight.
    place.approach.push_back(bay.Point({0, 0, -depth - 3}) - kRight * 8);
    place.approach.push_back(bay.Point({0, 0, -depth + 3}));
    place.approach.push_back(bay.position);
    return place;
}

void AddLights(const CityMap& map, CityLayout& city) {
    for (const Junction& junction : map.Junctions()) {
        // Opposite sides share an offset: 0 for sides 0 and 2, one second more than a phase for
        // sides 1 and 3.
        for (int side = 0; side < 4 && junction.signals; ++side) {
            const Place through{junction.position, 90.0f * static_cast<float>(side)};
            city.lights.push_back(
                {through.Moved({kTrafficLane, 0, -kStopDistance}), side % 2 * (kLightPhaseSeconds + 1)});
        }
    }
}

void AddGrounds(const CityMap& map, CityLayout& city) {
    const Block& yard = map.BlockOf(District::Yard);
    city.parkingYard = {{yard.centre}, {2 * yard.half.x, 4, 2 * yard.half.y}};
    const std::vector<Place> bays = YardBays(yard);
    for (int bay : map.Spec().parkingBays) {
        if (!InRange(bays, bay)) throw FatalError(Format("world/city.json: the yard has no parking bay {}", bay));
        city.parkingPlaces.push_back(ParkingAt(yard, bays[bay]));
    }
    city.pitch = {{map.BlockOf(District::Stadium).centre, 90}, 190, 110, {26, 8, 8}};
    city.garageDoor = map.BlockOf(District::Garage).Edge(0).Moved({0, 0, -34}, 180);
    for (const SpotSpec& ramp : map.Spec().ramps) city.ramps.push_back({{ramp[0], 0, ramp[1]}, ramp[2]});
}

} // namespace

// The spec picks bays by their index in this list, so the order of the loops must stay in step
// with its numbers. Three aisles with two rows of 24 make 144 bays; bay 30 is in the first aisle,
// in the row at yaw 180, with i = 6.
std::vector<Place> YardBays(const Block& yard) {
    std::vector<Place> bays;
    for (float aisle : {kAisleSpacing, 0.0f, -kAisleSpacing}) {
        for (float yaw : {0.0f, 180.0f}) {
            for (int i = 0; i < kBaysInRow; ++i) {
                const float x = kFirstBay - yard.half.x + kBaySize.x * static_cast<float>(i);
                bays.push_back(
                    Place{yard.centre + Vec3{x, 0, aisle}, yaw}.Moved({0, 0, kAisleHalfWidth + kBaySize.y / 2}));
            }
        }
    }
    return bays;
}

CityLayout LayOutCity(const CityMap& map) {
    const CitySpec& spec = map.Spec();
    if (Count(spec.markers) != kMarkerCount) throw FatalError("world/city.json: markers must have 13 entries");
    if (spec.spawns.empty() || spec.goals.empty()) throw FatalError("world/city.json: spawns or goals is empty");

    CityLayout city;
    city.low = spec.low;
    city.high = spec.high;
    for (const Junction& junction : map.Junctions()) city.junctions.push_back(junction.position);
    for (const CityRoad& road : map.Roads()) city.streets.push_back(StreetOf(road));
    city.lane = TraceLane(map);
    for (const SpotSpec& spot : spec.spawns) city.spawns.push_back(OnRoad(city, spot).Moved({kInnerLane, 0, 0}));
    for (const SpotSpec& spot : spec.markers) city.markers.push_back(MarkerAt(OnRoad(city, spot)));
    for (const SpotSpec& spot : spec.goals) city.goals.push_back(OnRoad(city, spot));
    const auto [west, east] = spec.straight;
    // Both ends are looked up with opposite headings, so that each faces along the straight
    // towards the other.
    const float heading = YawOf(OnGround(east - west));
    city.straightStart = OnRoad(city, {west.x, west.y, heading});
    city.straightEnd = OnRoad(city, {east.x, east.y, heading + 180});
    AddLights(map, city);
    AddGrounds(map, city);
    return city;
}

} // namespace ruvo::art
