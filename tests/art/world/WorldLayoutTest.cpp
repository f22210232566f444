/*
 * Checks the laid-out world against the rules of driving in it, then feeds it altered
 * specifications. Map() gives the specifications with their road lines, and World() gives the
 * layouts made from them: lines, checkpoints, grids, the city's lane and its routes. The first
 * tests measure those layouts. The last three change a copy of a specification and lay it out
 * again, to see that one edit carries through to everything derived from it and that a malformed
 * entry ends in a FatalError that says what is wrong.
 */
#include <gtest/gtest.h>

#include "art/world/layout/WorldMap.h"
#include "art/world/track/TrackRegion.h"
#include "engine/core/Assets.h"
#include "engine/core/Lists.h"
#include "game/playerdata/DH.h"
#include "play/Session.h"

namespace ruvo::art {
namespace {

// Treats the line as closed: the last point joins up with the first.
float DistanceToLine(const std::vector<Place>& line, Vec3 point) {
    float nearest = 1e9f;
    for (int i = 0; i < Count(line); ++i) {
        const Vec3 a = line[i].position, b = line[(i + 1) % Count(line)].position;
        // The quotient is the share of the segment at which the point projects onto it. From 0, 0,
        // 0 to 10, 0, 0, the point 4, 0, 3 gives 0.4 and a distance of 3. Two equal neighbours
        // would divide by zero, so a line must not repeat a point.
        nearest = Min(nearest, Distance(point, Lerp(a, b, Dot(point - a, b - a) / LengthSquared(b - a))));
    }
    return nearest;
}

TEST(WorldLayout, LapsAreAsLongAsTheContentTableSays) {
    const play::Session game({.flags = {.server = "none"}});
    const GameData& content = DH::ins()->gameData;
    for (int map = 0; map < kTrackCount; ++map) {
        const TrackLayout& track = World().tracks[map];
        // The layout is in metres and the table in kilometres, so 0.05 is 50 metres: an entry of
        // 2.5 accepts 2450 to 2550.
        EXPECT_NEAR(track.length / 1000, content.LeagueRaceMaps_KM[map], 0.05f) << track.name;
        EXPECT_TRUE(track.length >= 1500 && track.length <= 4000) << track.name;
    }
}

TEST(WorldLayout, ACarPutBackBetweenCheckpointsLandsOnTheAsphalt) {
    for (const TrackLayout& track : World().tracks) {
        for (int i = 0; i < Count(track.checkpoints); ++i) {
            const Place& from = track.checkpoints[i];
            const Vec3 to = track.checkpoints[(i + 1) % Count(track.checkpoints)].position;
            for (float share : {0.25f, 0.5f, 0.75f}) {
                // The point lies on the straight chord between two checkpoints, 3 to the right. In
                // a bend the chord cuts the corner, so checkpoints that are too far apart would
                // put a car on the grass.
                const Vec3 point = Lerp(from.position, to, share) + from.Right() * 3;
                EXPECT_LT(DistanceToLine(track.line, point), track.halfWidth - 2) << track.name << " " << i;
            }
        }
    }
}

TEST(WorldLayout, TheGridLiesBetweenTheLastCheckpointAndTheStartLine) {
    for (const TrackLayout& track : World().tracks) {
        for (const Place& slot : track.grid) {
            // The dot product measures along the slot's own heading: the first checkpoint must be
            // more than 8 ahead of every slot and the last one more than 8 behind.
            EXPECT_GT(Dot(track.checkpoints.front().position - slot.position, slot.Forward()), 8) << track.name;
            EXPECT_LT(Dot(track.checkpoints.back().position - slot.position, slot.Forward()), -8) << track.name;
        }
    }
}

TEST(WorldLayout, TheLaneRunsOverEveryStreetBothWaysWithoutJumpsOrUTurns) {
    const std::vector<Place>& lane = World().city.lane;
    for (int i = 0; i < Count(lane); ++i) {
        const Place &here = lane[i], &next = lane[(i + 1) % Count(lane)];
        ASSERT_LT(Distance(here.position, next.position), 36) << i;
        // Compares the heading at a point with the direction to the next, which catches a point
        // that faces the wrong way as well as a sharp turn.
        ASSERT_LT(AngleBetween(here.Forward(), next.position - here.position), 30) << i;
    }
    for (const CityRoad& road : Map().city.Roads()) {
        const Place middle = road.line.At(road.line.Length() / 2);
        // Every road needs a lane point near its middle for each direction. A dot product above
        // 0.9 allows about 25 degrees between the headings, so a lane that merely crosses the road
        // does not count.
        for (float way : {1.0f, -1.0f}) {
            EXPECT_TRUE(std::any_of(lane.begin(), lane.end(),
                                    [&](const Place& point) {
                                        return Distance(point.position, middle.position) < 20 &&
                                               Dot(point.Forward(), middle.Forward()) * way > 0.9f;
                                    }))
                << middle.position.x << ", " << middle.position.z;
        }
    }
}

// The expected lengths can be worked out by hand. The first pair is 100 apart along x, and the
// offsets of 3 to either side add nothing; the second is 600 along x and 200 along z. The third
// pair is 360 apart in a straight line, but the way round takes 680.
TEST(WorldLayout, RoutesAreShortestAndKeepToTheRoads) {
    const CityLayout& city = World().city;
    EXPECT_NEAR(city.RouteLength({-20, 0, 3}, {-120, 0, -3}), 100, 0.1f);
    EXPECT_NEAR(city.RouteLength({-120, 0, 0}, {480, 0, -200}), 800, 0.1f);
    // The park lies between these two.
    EXPECT_NEAR(city.RouteLength({-500, 0, 0}, {-140, 0, 0}), 680, 0.1f);

    const std::vector<Vec3> route = city.Route(city.straightEnd.position, {-400, 0, 910});
    for (int i = 1; i < Count(route); ++i) {
        // Both ends of a leg may lie on roads while the leg itself cuts across a block. Its middle
        // shows that.
        const Vec3 between = (route[i - 1] + route[i]) / 2;
        EXPECT_LT(Distance(city.NearestRoad(between).position, between), 0.5f) << i;
    }
    EXPECT_GT(Distance(city.straightStart.position, city.straightEnd.position), 1900);
}

// Returns the message of the FatalError, or "no fault" if the action succeeds, which then fails
// the search for the expected text and is printed. Other exceptions pass through.
template <class Action>
std::string FaultOf(Action action) {
    try {
        action();
    } catch (const FatalError& error) {
        return error.what();
    }
    return "no fault";
}

TEST(WorldLayout, OneEntryReshapesATrack) {
    TrackSpec spec = Map().tracks[9].spec;
    // Both corners move together, so the side between them keeps its direction and the two sides
    // that lead to it grow by 100 each.
    spec.points[1][0] = spec.points[2][0] = 500;
    const TrackLayout longer = Track(spec, 9).LayOut();
    EXPECT_NEAR(longer.length, World().tracks[9].length + 200, 0.1f);
    // Checkpoints and routes must follow the new shape, so they have to be derived from the line
    // and not kept from the old one.
    for (const Place& point : longer.checkpoints) EXPECT_LT(DistanceToLine(longer.line, point.position), 0.01f);
    for (const Place& point : longer.routes[0]) EXPECT_LT(DistanceToLine(longer.line, point.position), 0.01f);
}

TEST(WorldLayout, AMalformedTrackIsRefusedByName) {
    // Each row spoils one thing. The last element of a point is its radius. The values suit the
    // shape of track 9, so a change to that track in the content may call for new ones here.
    const struct {
        void (*spoil)(TrackSpec&);
        const char* fault;
    } cases[] = {
        {[](TrackSpec& s) { s.points.resize(2); }, "too few points"},
        {[](TrackSpec& s) { s.points[2] = s.points[1]; }, "point 2 repeats"},
        {[](TrackSpec& s) { s.points[1][3] = 0; }, "point 1 turns without a radius"},
        {[](TrackSpec& s) { s.points[1][3] = 30; }, "point 1 has a radius under 60"},
        {[](TrackSpec& s) { s.points[2][3] = 300; }, "point 2 is too close"},
        {[](TrackSpec& s) { s.points[0][1] = -190; }, "point 0 is the start line"},
        {[](TrackSpec& s) { s.points[1][0] = s.points[2][0] = 900; }, "leaves its region"},
        {[](TrackSpec& s) {
             s.points[3] = {200, 170, 0, 60}, s.points[4] = {0, -160, 0, 60}, s.points[5] = {-400, 140, 0, 60};
         },
         "runs into itself"},
        {[](TrackSpec& s) {
             s.spans = {{Stretch::tunnel, {200, -150}, {0, -150}}};
         },
         "span ends before it begins"},
        {[](TrackSpec& s) { s.lining[0].prop = "hanger"; }, "no prop is called hanger"},
    };
    for (const auto& [spoil, fault] : cases) {
        // A fresh copy for every row, so that faults do not add up and hide one another.
        TrackSpec spec = Map().tracks[9].spec;
        spoil(spec);
        // Track and CheckProps both run inside the action, so a refusal by either one is caught.
        const std::string error = FaultOf([&] { CheckProps(Track(spec, 9).spec); });
        EXPECT_NE(error.find("world/tracks.json: Academy Airfield"), std::string::npos) << error;
        EXPECT_NE(error.find(fault), std::string::npos) << error;
    }
}

TEST(WorldLayout, AMalformedCityIsRefusedByName) {
    // The indices lean on the present city: roads[5] has to be East Gate, and blocks[4][8] has to
    // hold the only G, or overwriting it would not bring up the expected message.
    const struct {
        void (*spoil)(CitySpec&);
        const char* fault;
    } cases[] = {
        {[](CitySpec& s) { s.blocks[1] = "SSS"; }, "row SSS is not as long"},
        {[](CitySpec& s) { s.blocks[0][0] = '?'; }, "unknown letter"},
        {[](CitySpec& s) { s.blocks[4][8] = 'M'; }, "blocks has no G"},
        {[](CitySpec& s) { s.roads[5].points[0][1] = 160; }, "East Gate must meet its junction"},
        {[](CitySpec& s) { s.roads[5].points[1][0] = 1000; }, "a road ends at 1000, 0"},
        {[](CitySpec& s) { s.markers.pop_back(); }, "markers must have 13"},
        {[](CitySpec& s) { s.parkingBays[0] = 999; }, "no parking bay 999"},
    };
    for (const auto& [spoil, fault] : cases) {
        CitySpec spec = Map().city.Spec();
        spoil(spec);
        // Building the CityMap and laying it out are both covered, as a fault may come to light in
        // either step.
        const std::string error = FaultOf([&] { LayOutCity(CityMap(spec)); });
        EXPECT_NE(error.find(fault), std::string::npos) << error;
    }
}

} // namespace
} // namespace ruvo::art
