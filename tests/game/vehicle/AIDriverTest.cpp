/*
 * Puts computer-driven cars on a proving ground, lets simulated time run, and checks where they
 * end up, how fast they go and how long they take. Until runs the world until its condition holds
 * and returns the seconds that took, so its result serves as a measurement; on a timeout the
 * figure lies above the limit. The police tests share a fixture that keeps the player's car out of
 * the way until a chase is wanted.
 */
#include <gmock/gmock.h>

#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/RacerData.h"
#include "game/vehicle/FakeCarParticle.h"
#include "game/vehicle/ProvingGround.h"
#include "game/vehicle/SetCarDetails.h"
#include "game/world/TrafficLight.h"

namespace ruvo::test {
namespace {

using Driver = Kovra_AICarController;
using testing::AllOf;
using testing::Gt;
using testing::Lt;

/// A waypoint every 40 m along the z axis.
Kovra_AIWaypointsContainer& StraightRoute(ProvingGround& ground) {
    std::vector<Vec3> points;
    for (float z = 0; z < 4000; z += 40) points.push_back({0, 0, z});
    return ground.Route(points);
}

TEST(AIDriver, FiresNitroInBurstsBetweenPauses) {
    ProvingGround ground;
    const Car& car = *ground.SpawnOpponent({}, StraightRoute(ground)).carController;
    for (int round = 0; round < 2; ++round) {
        // Each Until begins where the last one ended, so the first result is the length of a
        // pause, 5 to 8 seconds, and the second that of a burst, 3 to 6. A boostInput of 1 means
        // that the burst is over.
        EXPECT_THAT(ground.Until([&] { return car.particle->nitrogen[0]->IsPlaying(); }, 9), AllOf(Gt(4.9f), Lt(8.1f)));
        EXPECT_THAT(ground.Until([&] { return car.boostInput == 1; }, 9), AllOf(Gt(2.9f), Lt(6.1f)));
    }
}

TEST(AIDriver, SteersRoundWhatItsRaysFind) {
    ProvingGround ground;
    Driver& driver = ground.SpawnOpponent({}, StraightRoute(ground));
    // The box reaches from x = -0.5 to 3.5, across the route at x = 0, so the shorter way round is
    // on the left. The speed check below rules out a driver that merely crawls past.
    ground.Wall({1.5f, 1, 60}, {4, 2, 4}).SetLayer(Layers::kAssetProbs);
    ground.Until([&] { return driver.Owner().Position().z > 60; }, 12);
    EXPECT_LT(driver.Owner().Position().x, -1.4f);
    EXPECT_GT(driver.carController->speed, 40);
}

TEST(AIDriver, WhenBlockedItIsPutBackInARaceAndBacksUpInTheOnlineFreeRide) {
    for (const GameModeType mode : {GameModeType::league_race, GameModeType::freeRide_online}) {
        ProvingGround ground;
        ground.game.mode = mode;
        RaceData race;
        ground.missions.raceData = &race;
        ground.missions.onRace = mode == GameModeType::league_race;
        Driver& driver = ground.SpawnOpponent({}, StraightRoute(ground));
        driver.racerData->cpAllPos = {{0, 0, 20}, {0, 0, 200}};
        const float nose = Physics::Raycast({0, 0.31f, 5}, -kForward, 5)->point.z;
        // The ray finds the front of the car, and the wall's near face stands 5 cm ahead of it:
        // 0.55 less half the depth of 1. At 50 m wide it leaves no way round.
        ground.Wall({0, 1, nose + 0.55f}, {50, 2, 1});

        if (mode == GameModeType::league_race) {
            EXPECT_NEAR(ground.Until([&] { return driver.Owner().Position().z > 15; }, 6), 3, 0.4f);
        } else {
            EXPECT_NEAR(ground.Until([&] { return driver.carController->direction == -1; }, 6), 2, 0.4f);
            EXPECT_LT(ground.Until([&] { return driver.carController->direction == 1; }, 6), 4);
            EXPECT_LT(driver.Owner().Position().z, -2);
        }
    }
}

TEST(AIDriver, OnlyCarefulDriversHeedBrakeZones) {
    ProvingGround ground;
    // The zone covers z = 200 to 600, so at 350 a careful driver has had 150 m in which to slow
    // down.
    Object& zone = ground.Wall({0, 0, 400}, {40, 10, 400});
    zone.Get<Collider>()->AsTrigger();
    zone.Add<Kovra_AIBrakeZone>();
    for (const bool careful : {true, false}) {
        Driver& driver = ground.SpawnOpponent({}, StraightRoute(ground), 30);
        driver.carController->useNOS = false;
        ground.run.Frame();
        driver.randomBrake = careful;
        ground.Until([&] { return driver.Owner().Position().z > 350; }, 40);
        EXPECT_EQ(driver.carController->speed < 55, careful);
        // Both drivers start at the origin; removing the first gives the second an empty road.
        driver.Owner().DestroyNow();
    }
}

TEST(AIDriver, OnceAskedItFlickersBrieflyInTheOnlineModesAlone) {
    for (const GameModeType mode : {GameModeType::freeRide_online, GameModeType::freeRide_offline}) {
        ProvingGround ground;
        ground.game.mode = mode;
        Driver& driver = ground.SpawnOpponent({}, StraightRoute(ground));
        ground.run.Frame();
        driver.isSuperAI = true;
        driver.SuperAIHandler();
        const float unseenAfter = ground.Until([&] { return driver.MeshDeactivate(); }, 10.2f);
        // Offline the condition is never met, and Until then returns at least 11, though its limit
        // is 10.2.
        EXPECT_EQ(unseenAfter < 11, mode == GameModeType::freeRide_online);
        ground.run.Advance(1);
        EXPECT_FALSE(driver.MeshDeactivate());
        EXPECT_TRUE(IsShown(driver.carDetail->character));
    }
}

struct Police : testing::Test {
    ProvingGround ground;
    // Declared after the ground, because members are initialised in order and the car is spawned
    // from it.
    Car& player = ground.Spawn();

    Driver& Patrol() {
        ground.game.isCop = true;
        player.Owner().SetPosition({-100, 0, 0});
        return ground.SpawnOpponent({4, 0, 0}, StraightRoute(ground));
    }
};

TEST_F(Police, PatrolRightOfTheRouteAndWaitAtRed) {
    Driver& cop = Patrol();
    // The trigger covers z = 198 to 222. After 29 seconds the light has yet to change, so the car
    // must stand near or inside it; five seconds later it must be beyond the far end.
    Object& signal = ground.Wall({5, 1, 210}, {10, 4, 24});
    signal.Get<Collider>()->AsTrigger();
    signal.Add<TrafficLight>().startTime = 30;
    ground.run.Advance(29);
    EXPECT_NEAR(cop.Owner().Position().x, 6, 0.5f);
    EXPECT_NEAR(cop.Owner().Position().z, 208, 14);
    EXPECT_LT(cop.carController->currentSpeed, 0.5f);
    EXPECT_FALSE(IsShown(cop.carDetail->policeLight));
    EXPECT_EQ(cop.carController->direction, 1) << "waiting is not being stuck";

    ground.run.Advance(5);
    EXPECT_GT(cop.Owner().Position().z, 225);
    EXPECT_NEAR(cop.carController->currentSpeed, 29, 2);
}

TEST_F(Police, ChaseWhoeverTouchesThemUntilTheyAreFarBehind) {
    Driver& cop = Patrol();
    ground.run.Advance(4);
    player.Owner().SetPosition(cop.Owner().Position() + Vec3{1.2f, 0, 0});
    ground.Until([&] { return cop.isCopOnChase; }, 1);
    ASSERT_TRUE(IsShown(cop.carDetail->policeLight));

    const LensFlare& flare = *cop.carDetail->policeLight->GetInChildren<LensFlare>();
    std::string strobe;
    // The first sample comes after 0.05 s and the others 0.1 s apart, so that they fall within the
    // light's steps and not on their edges. Sixteen samples show the eight-step pattern twice.
    for (ground.run.Advance(0.05); strobe.size() < 16; ground.run.Advance(0.1)) {
        strobe += flare.brightness == 0 ? '.' : flare.color.b == 1 ? 'b' : 'r';
    }
    EXPECT_EQ(strobe, ".b.b.r.r.b.b.r.r");

    player.Owner().SetPosition(cop.Owner().Position() + Vec3{200, 0, 0});
    EXPECT_LT(ground.Until([&] { return Distance(cop.Owner().Position(), player.Owner().Position()) < 8; }, 15), 15);

    // The distances lie on either side of the 500 m limit. The nearer comes first, because the
    // chase must still be on when the farther one is tried.
    for (const float distance : {495, 505}) {
        player.Owner().SetPosition(cop.Owner().Position() + Vec3{distance, 0, 0});
        ground.run.Advance(0.05);
        EXPECT_EQ(cop.isCopOnChase, distance < 500);
    }
    EXPECT_FALSE(IsShown(cop.carDetail->policeLight));
    ground.run.Advance(40);
    EXPECT_NEAR(cop.Owner().Position().x, 6, 1) << "back on its route";
}

} // namespace
} // namespace ruvo::test
