/*
 * Checks that the built world can be driven and that the missions fit it. The BareWorld tests load
 * the world scene alone and probe it with rays, boxes and a walking agent at the places that the
 * layout names. The World tests start the game, enter free ride and compare the markers' mission
 * data with the same layout, above all with its routes. That data is read only after
 * EnterFreeRide, when the driving scene with its ModeHandler is there. Layout and scene must
 * agree: a place moved in one and not in the other shows up here as a miss.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "art/world/WorldLayout.h"
#include "art/world/layout/WorldMap.h"
#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/core/Run.h"
#include "engine/core/Scenes.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenView.h"
#include "game/Layers.h"
#include "game/gameplay/Checkpoint.h"
#include "game/gameplay/GP_Modes.h"
#include "game/gameplay/ModeHandler.h"
#include "game/gameplay/RaceObstacle.h"
#include "game/gameplay/SpawnCar.h"
#include "game/vehicle/Kovra_AIWaypointsContainer.h"
#include "game/world/Traffic_CarSpawner.h"
#include "play/Shortcuts.h"
#include "scenes/driving/WorldBuilder.h"

namespace ruvo {
namespace {

using art::Place;

// The ground is not among these layers, so a slope or a kerb under a tested line doesn't count as
// an obstacle.
constexpr LayerMask kObstacles = LayerBit(Layers::kNavWalls) | LayerBit(Layers::kFakeCar);

const art::CityLayout& City() { return art::World().city; }

// Leaves out the height and rounds to whole units, enough to find the spot on the map.
std::string Where(Vec3 point) { return Format("{:.0f}, {:.0f}", point.x, point.z); }

/// On the road, neither above nor under it.
void ExpectAsphalt(Vec3 point) {
    // The ray starts 3 above the point and ends 1 below it. It meets the topmost ground in that
    // span, so a deck up to 3 above the point is hit first and fails the height check.
    const auto hit = Physics::Raycast(point + kUp * 3, -kUp, 4, Layers::kGroundMask);
    ASSERT_TRUE(hit) << Where(point);
    EXPECT_NEAR(hit->point.y, point.y, 0.1f) << Where(point);
    EXPECT_EQ(hit->collider->Owner().name, "Asphalt") << Where(point);
}

/// The world without the game, and with all of its parked cars, since no frame has hidden any.
class BareWorld : public testing::Test {
protected:
    // run_ is already there when this body runs, since members are built first, although it is
    // declared below. The scene must be registered under its number before it can be loaded.
    BareWorld() {
        Scenes::Register(1, scenes::BuildWorld);
        Scenes::LoadNow(1);
        for (Object* car : Scenes::Find("Parked cars")->Children()) car->SetActive(true);
    }

    /// A car of ordinary width can go straight from one to the other.
    static void ExpectClearWay(Vec3 from, Vec3 to) {
        // Three parallel lines, in the middle and 1 to either side, at a height of 0.7: together a
        // lane 2 wide. The two points must differ, as the direction between them gives the
        // sideways shift.
        const Vec3 right = Place{from, art::YawOf(to - from)}.Right();
        for (float side : {-1.0f, 0.0f, 1.0f}) {
            const Vec3 shift = right * side + kUp * 0.7f;
            const auto hit = Physics::Linecast(from + shift, to + shift, kObstacles);
            // The message is put together only when the check fails, which is when there is a hit
            // to read from.
            EXPECT_FALSE(hit) << hit->collider->Owner().name << " at " << Where(hit->point);
        }
    }

    // Needs its namespace: testing::Test has a member called Run, which would be found first. The
    // tests use it to let frames pass.
    ruvo::Run run_;
};

TEST_F(BareWorld, EveryPlaceIsOnAsphaltWithRoomForACar) {
    std::vector<Place> places = City().spawns;
    places.insert(places.end(), City().goals.begin(), City().goals.end());
    for (const art::MarkerPlace& marker : City().markers) {
        places.push_back(marker.place);
        places.insert(places.end(), marker.starts.begin(), marker.starts.end());
    }
    for (const art::ParkingPlace& parking : City().parkingPlaces) places.push_back(parking.bay);
    for (const art::TrackLayout& track : art::World().tracks) {
        places.insert(places.end(), track.grid.begin(), track.grid.end());
        places.insert(places.end(), track.checkpoints.begin(), track.checkpoints.end());
    }
    for (const Place& place : places) {
        ExpectAsphalt(place.position);
        // From 3 behind the place to 3 ahead of it, along its own heading, so the place must also
        // be turned the right way.
        ExpectClearWay(place.Point({0, 0, -3}), place.Point({0, 0, 3}));
    }
}

TEST_F(BareWorld, TheBeachIsSandAndTheCountryGrass) {
    const auto groundAt = [](float x, float z) {
        // From a height of 60 down to -40, so the ground is found without knowing its level, as
        // long as it lies between the two.
        const auto hit = Physics::Raycast({x, 60, z}, -kUp, 100, Layers::kGroundMask);
        return hit ? hit->collider->material.name : "none";
    };
    int sand = 0;
    // Takes 41 samples along the shore, and more than half must be sand; the line may also cross
    // other ground.
    for (float x = -1000; x <= 1000; x += 50) sand += groundAt(x, -925) == Grounds::kSand;
    EXPECT_GT(sand, 20);
    EXPECT_EQ(groundAt(1100, 300), Grounds::kGrass);
}

TEST_F(BareWorld, ATracksVergeIsTheGroundItLooksLike) {
    const auto groundAt = [](Vec3 point) {
        const auto hit = Physics::Raycast(point + kUp * 3, -kUp, 6, Layers::kGroundMask);
        return hit ? hit->collider->Owner().name : "none";
    };
    const struct {
        const char* track;
        std::string verge;
    } kTracks[] = {{"Palm Bay", "Sand"}, {"Pine Ridge", "Grass"}, {"Skyline Circuit", "Asphalt"}};
    for (const auto& [name, verge] : kTracks) {
        const auto& tracks = art::World().tracks;
        const auto track = std::ranges::find(tracks, std::string(name), &art::TrackLayout::name);
        ASSERT_NE(track, tracks.end()) << name;
        // Only the cross-section at the first place of the track's line is tested. Offsets are
        // sideways from the middle: half a unit past the road's half width is still kerb.
        const Place& start = track->line.front();
        EXPECT_EQ(groundAt(start.Point({0, 0, 0})), "Asphalt") << name;
        EXPECT_EQ(groundAt(start.Point({track->halfWidth + 0.5f, 0, 0})), "Asphalt") << name << ": the kerb";
        // One unit short of the wall on either side, where the verge must already be what it looks
        // like.
        for (const float side : {-1.0f, 1.0f})
            EXPECT_EQ(groundAt(start.Point({side * (track->wallHalfWidth - 1), 0, 0})), verge) << name;
    }
}

TEST_F(BareWorld, LanesAndTheWaysIntoYardStadiumAndGarageAreClear) {
    const std::vector<Place>& lane = City().lane;
    for (int i = 0; i < Count(lane); ++i) {
        // Traffic, and the police beside it.
        for (float offset : {5.0f, 6.0f}) {
            ExpectAsphalt(lane[i].Point({offset, 0, 0}));
            // The remainder closes the loop: in a lane of 4 places, place 3 leads back to place 0.
            ExpectClearWay(lane[i].Point({offset, 0, 0}), lane[(i + 1) % Count(lane)].Point({offset, 0, 0}));
        }
    }
    for (const art::ParkingPlace& parking : City().parkingPlaces) {
        // Begins with the second place, as each stretch runs from the one before it.
        for (int i = 1; i < Count(parking.approach); ++i) ExpectClearWay(parking.approach[i - 1], parking.approach[i]);
    }
    ExpectClearWay(City().pitch.centre.Point({-160, 0, 0}), City().pitch.centre.position);
    // Through the door: from 48 before it to 20 beyond.
    ExpectClearWay(City().garageDoor.Point({0, 0, -48}), City().garageDoor.Point({0, 0, 20}));
    // The run-up of 50 ends at the ramp's own position, so the ramp itself isn't tested as an
    // obstacle.
    for (const Place& ramp : City().ramps) ExpectClearWay(ramp.Point({0, 0, -50}), ramp.position);
}

TEST_F(BareWorld, TheCathedralIsSolidWhereItStandsAndOpenInTheCornersOfItsCross) {
    // Turned by 180 degrees, so the local points below run against the world's axes. Local z 33
    // for the steeple lies 33 - 22 = 11 behind the middle of the block, not 55 ahead of it.
    const Place cathedral{art::Map().city.BlockOf(art::District::Square).centre + kForward * 22, 180};
    const auto solid = [&](Vec3 local) {
        const Vec3 at = cathedral.Point(local + kUp);
        return !Physics::OverlapBox(at, kOne, Quat::FromEuler(0, 0, 0), LayerBit(Layers::kNavWalls)).empty();
    };
    // The nave, both arms of the transept and the steeple; then the four corners of the cross, and beside the steeple.
    for (Vec3 inside : {Vec3{0, 0, 10}, {15, 0, -12}, {-15, 0, -12}, {0, 0, 33}}) {
        // A failure prints the local point, to be looked up in these lists and not on the world
        // map.
        EXPECT_TRUE(solid(inside)) << Where(inside);
    }
    for (Vec3 open : {Vec3{14, 0, 10}, {-14, 0, 10}, {14, 0, -31}, {-14, 0, -31}, {9, 0, 33}}) {
        EXPECT_FALSE(solid(open)) << Where(open);
    }
}

TEST_F(BareWorld, AChaserFindsItsWayRoundTheBlocks) {
    Object& chaser = Object::Make("Chaser");
    auto& agent = chaser.Add<NavAgent>();
    for (Vec3 goal : {City().parkingYard.centre.position, City().pitch.centre.position}) {
        chaser.SetPosition({480, 0, 240});
        // The chaser is moved by hand, each step covering twice its desired velocity. An agent
        // that finds no way stands still, uses up its 500 steps and fails the distance check after
        // the loop.
        for (int step = 0; step < 500 && Distance(chaser.Position(), goal) > 4; ++step) {
            agent.SetDestination(goal);
            const Vec3 next = chaser.Position() + agent.DesiredVelocity() * 2;
            // Tests the whole step and not just its end, since a long step could otherwise cut
            // through the corner of a block. Raised by kUp to run above the ground.
            ASSERT_FALSE(Physics::Linecast(chaser.Position() + kUp, next + kUp, kObstacles)) << Where(next);
            chaser.SetPosition(next);
            // Gives the agent a frame at its new position before it is asked for the next
            // direction.
            run_.Frame(0.1);
        }
        EXPECT_LE(Distance(chaser.Position(), goal), 4);
    }
}

TEST_F(BareWorld, TheBusiestViewsLeaveRoomForCarsAndInterface) {
    OffscreenView view(320, 180);
    Object& eye = Object::Make("Camera");
    eye.Add<Camera>();
    for (const Place& place :
         {City().spawns[0], Place{{800, 0, -160}, 270}, Place{{-320, 0, -480}, 45}, art::World().tracks[3].grid[0]}) {
        // Looks from 2.5 above the road along the place's heading, near to what a driver sees.
        eye.SetPose(place.Point(kUp * 2.5f), place.Rotation());
        // There is no player's car here, so the traffic is set up around the camera.
        Traffic_CarSpawner::ins()->Initialize(&eye);
        run_.Advance(0.1);
        // The first picture also renews the far shadows.
        view.Capture();
        EXPECT_LT(view.renderer.LastStats().drawCalls, 250) << Where(place.position);
        EXPECT_LT(view.renderer.LastStats().triangles, 150'000) << Where(place.position);
        // The lower limit keeps an empty picture from passing: a world that wasn't drawn would
        // meet both upper limits.
        EXPECT_GT(view.renderer.LastStats().triangles, 20'000) << Where(place.position);
    }
}

// A car that must turn round in the street at the start is at a walk when the chasers of a freight arrive, so a
// marker offers the goals that its start faces first, and some start faces each marker's first.
TEST(World, TripsThatSetOffTheWayTheCarStartsFacingComeFirst) {
    play::Session game({.player = "{}"});
    play::EnterFreeRide(game);
    // Stops before the soccer marker, which is the last one.
    for (int i = 0; i < ModeHandler::kSoccerMarker; ++i) {
        const RaceData& data = ModeHandler::ins()->race[i]->data;
        const Object& start = *data.transforms.startPos.front();
        // Judges the first point of the route more than 10 from its beginning, so a small jog at
        // the start doesn't decide. Facing (0, 0, 1) with that point at (2, 0, -12) gives -12: the
        // car must turn round. A route that never gets that far counts as no turn.
        const auto turnsRound = [&](const Object* goal) {
            const std::vector<Vec3> way = City().Route(start.Position(), goal->Position());
            const auto onward =
                std::find_if(way.begin(), way.end(), [&](Vec3 point) { return Distance(point, way.front()) > 10; });
            return onward != way.end() && Dot(Flat(*onward - way.front()), start.Forward()) < 0;
        };
        ASSERT_FALSE(data.freight.cps.empty()) << i;
        EXPECT_FALSE(turnsRound(data.freight.cps.front())) << i;
        // The order knows only two groups: goals ahead, then goals behind. Ahead, ahead, behind
        // passes; behind, ahead fails; within a group any order will do.
        EXPECT_TRUE(std::is_sorted(data.freight.cps.begin(), data.freight.cps.end(),
                                   [&](const Object* a, const Object* b) { return !turnsRound(a) && turnsRound(b); }))
            << i;
    }
}

TEST(World, EveryTripOfEveryMarkerAllowsForAModestPace) {
    // In metres per second: 60 / 3.6 is about 16.7, so a route of 1000 metres takes 60 seconds.
    constexpr float kPace = 60 / kKmhPerMetrePerSecond; // well under half of the slowest class's top speed
    play::Session game({.player = "{}"});
    play::EnterFreeRide(game);
    for (int i = 0; i < ModeHandler::kSoccerMarker - 1; ++i) {
        const RaceData& data = ModeHandler::ins()->race[i]->data;
        const auto seconds = [i](const Object* goal) {
            // Measured from the marker's first start along the streets, not as the crow flies.
            return City().RouteLength(City().markers[i].starts[0].position, goal->Position()) / kPace;
        };
        ASSERT_FALSE(data.freight.cps.empty()) << i;
        for (int k = 0; k < Count(data.freight.cps); ++k) {
            EXPECT_LT(seconds(data.freight.cps[k]), data.freight.time[k]) << i;
            EXPECT_LT(seconds(data.noDamage.cps[k]), data.noDamage.time[k]) << i;
        }
        for (const Object* bay : data.park.cps) {
            // Parking times aren't paired with bays, so the farthest bay has to fit the shortest
            // time, with 10 seconds to spare.
            EXPECT_LT(seconds(bay) + 10, *std::min_element(data.park.time.begin(), data.park.time.end())) << i;
        }
        // A chain gives more time at each of its checkpoints.
        const ObjectList& chain = data.multyPoints.cps;
        ASSERT_FALSE(chain.empty()) << i;
        for (int k = 0; k < Count(chain); ++k) {
            // Checkpoint k has the first time plus k additions: with 40 and 15, checkpoint 2 must
            // be reached within 70. The way is taken straight from the start, not through the
            // checkpoints before it.
            EXPECT_LT(seconds(chain[k]), data.multyPoints.time[0] + k * data.multyPoints.addTime) << i;
            // Both kinds of mission share these places, so one check for asphalt covers the two.
            EXPECT_EQ(chain[k]->Position(), data.multySpeed.cps[k]->Position()) << i;
            ExpectAsphalt(chain[k]->Position());
        }
        for (const Object* gate : data.speed.cps) ExpectAsphalt(gate->Position());
    }
}

/// The counts that the rules draw from, on every marker.
TEST(World, EveryMarkerHoldsWhatEachKindOfMissionNeeds) {
    constexpr float kAheadOfTheGrid = 40; // metres off the line ahead of a slot, at most, for the first waypoint
    play::Session game({.player = "{}"});
    play::EnterFreeRide(game);
    const auto& markers = ModeHandler::ins()->race;
    ASSERT_EQ(Count(markers), ModeHandler::kSoccerMarker + 1);
    std::size_t longestPark = 0;
    for (int i = 0; i < Count(markers); ++i) {
        SCOPED_TRACE(i);
        RaceData& data = markers[i]->data;
        EXPECT_EQ(data.modesId, i);
        ASSERT_FALSE(data.race.wp.empty());
        // The waypoints are read only after this call, here and in the grid check below.
        for (const auto& route : data.race.wp) route->Initialize();
        EXPECT_FALSE(data.race.wp[0]->waypoints.empty());
        // The soccer marker needs only its route and four starts; the rest of the loop is about
        // markers with races.
        if (i == ModeHandler::kSoccerMarker) {
            EXPECT_GE(Count(data.transforms.startPos), 4);
            continue;
        }
        EXPECT_GE(Count(data.transforms.startPos), 7) << "the player, two racers and up to four chasers";
        EXPECT_EQ(Count(data.miniMapSprites), 11);
        const ObjectList& cps = data.race.cps;
        ASSERT_TRUE(Count(cps) >= 3 && Count(cps) <= 99) << Count(cps);
        // The id has to equal the position in the list, so inserting or reordering checkpoints
        // means numbering them again.
        for (int k = 0; k < Count(cps); ++k) EXPECT_EQ(cps[k]->Get<Checkpoint>()->id, k);
        ASSERT_GE(Count(data.transforms.grid), 5);
        for (const Object* slot : data.transforms.grid) {
            for (const auto& route : data.race.wp) {
                const Vec3 first = route->waypoints.front()->Position() - slot->Position();
                // Splits the way to the first waypoint into a part along the slot's heading and a
                // part aside. For a slot facing z, (3, 0, 12) is 12 ahead and 3 aside. Every slot
                // must have the first waypoint of every route in front of it.
                const float ahead = Dot(first, slot->Forward());
                EXPECT_GT(ahead, 0);
                EXPECT_LT(Length(Flat(first - slot->Forward() * ahead)), kAheadOfTheGrid);
            }
        }
        EXPECT_EQ(data.freight.time.size(), data.freight.cps.size());
        EXPECT_EQ(data.noDamage.time.size(), data.noDamage.cps.size());
        EXPECT_FALSE(data.park.time.empty());
        EXPECT_EQ(data.park.cps, markers[0]->data.park.cps) << "bay k is the same place for every marker";
        longestPark = std::max(longestPark, data.park.cps.size());
    }
    // Two empty lists would also be equal above, so this makes sure that there are bays at all.
    EXPECT_GT(longestPark, 0u);
}

TEST(World, PadsSpringsAndBarrelsLieOnTheirTracksRoad) {
    play::Session game({.player = "{}"});
    play::EnterFreeRide(game);
    for (int map = 0; map < Count(art::World().tracks); ++map) {
        SCOPED_TRACE(map);
        // The track's number is also its marker's number, so tracks and markers must keep the same
        // order.
        const GP_Modes& marker = *ModeHandler::ins()->race[map];
        for (const auto* kind : {&marker.speeds, &marker.waypoints, &marker.Barrels}) {
            for (const RaceObstacle* obstacle : *kind) ExpectAsphalt(obstacle->Owner().Position());
        }
    }
}

TEST(World, NoCarLeavesItForGood) {
    play::Session game({.player = "{}"});
    play::EnterFreeRide(game);
    const Object& car = *SpawnCar::ins()->currentCar;
    const art::TrackLayout& track = art::World().tracks[4];
    // Each case puts the car where it shouldn't stay: in the water, below the floor, high at the
    // fence or beside a track. Speeds are in km/h along the given heading; 0 just lets it drop.
    const struct {
        const char* what;
        Place from;
        float kmh;
    } escapes[] = {
        {"into the harbour", {{400, 2, -760}}, 0},
        {"under the bridge", {{380, 2, -880}}, 0},
        {"off the beach", {{-500, 0.5f, -905}, 180}, 150},
        {"through the floor", {{0, -2, 0}}, 0},
        {"at the fence, flying", {{0, 260, City().high.y - 30}}, 400},
        {"off a track", track.line[0].Moved({-60, 5, 0}), 0},
    };
    for (const auto& [what, from, kmh] : escapes) {
        play::PutCar(from.position, from.yaw, kmh);
        // Ten seconds for the fall and for whatever brings the car back; only the place where it
        // ends up counts.
        game.Wait(10);
        const Vec3 at = car.Position();
        // Some ground must lie within 2 below the car, so one that is still falling fails.
        EXPECT_TRUE(Physics::Raycast(at + kUp * 2, -kUp, 4, Layers::kGroundMask)) << what << ": " << Where(at);
        // A car that began in the city must end in it, and one from a track must not be brought to
        // the city.
        EXPECT_EQ(City().Contains(at), City().Contains(from.position)) << what << ": " << Where(at);
        if (City().Contains(at)) {
            // In the city the car must also come back near the place it left, not to some far
            // corner.
            EXPECT_LT(Length(Flat(at - from.position)), 300) << what << ": " << Where(at);
        }
    }
}

} // namespace
} // namespace ruvo
