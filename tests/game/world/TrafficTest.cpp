/*
 * Drives the traffic in a real free ride and checks where cars appear, how they keep their lanes,
 * queue, go round obstacles, crash and obey the lights. The fixture starts the ride, and the tests
 * then either call Find for a pass of the spawner or use Send to set one chosen car of the pool on
 * a chosen lane point. Tests that need a known scene call StopFind first, since a pass of the
 * spawner could otherwise put cars where they are not expected. Most waits have a limit in game
 * seconds, and several come in pairs that pin an event between two moments.
 */
#include <gtest/gtest.h>

#include <map>

#include "art/world/WorldLayout.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scenes.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/Layers.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/SpawnCar.h"
#include "game/gameplay/TrafficCar_Health.h"
#include "game/vehicle/FakeCarParticle.h"
#include "game/vehicle/Kovra_AICarController.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "game/world/AI_CarSpawner.h"
#include "game/world/LaneSearch.h"
#include "game/world/TrafficLight.h"
#include "game/world/Traffic_CarSpawner.h"
#include "game/world/Traffic_Checkpoints.h"
#include "play/Shortcuts.h"

namespace ruvo {
namespace {

using art::Place;

const art::CityLayout& City() { return art::World().city; }

/// The lane point nearest to a place, among those that face its way.
int LaneIndexAt(const Place& place) {
    // Facing the wrong way costs up to 200 m. A point 5 m off in the opposite lane costs 5 + 100 *
    // (1 + 1) = 205, so one 30 m off that faces the right way wins with 30.
    const auto cost = [&place](const Place& point) {
        return Distance(point.position, place.position) + 100 * (1 - Dot(point.Forward(), place.Forward()));
    };
    const auto best =
        std::min_element(City().lane.begin(), City().lane.end(), [&](auto& a, auto& b) { return cost(a) < cost(b); });
    // The index is also used on Traffic_Checkpoints::cps, so that list and the city's lane must
    // keep the same order.
    return static_cast<int>(best - City().lane.begin());
}

class Traffic : public testing::Test {
protected:
    Traffic() { play::EnterFreeRide(game_); }

    static Traffic_CarSpawner& Spawner() { return *Traffic_CarSpawner::ins(); }
    static Object& Player() { return *SpawnCar::ins()->currentCar; }

    static std::vector<FakeCar*> Driving() {
        std::vector<FakeCar*> cars;
        // The pool also holds cars that are not in use; those are hidden, so being shown is what
        // counts as driving.
        for (FakeCar* car : Spawner().cars) {
            if (IsShown(car)) cars.push_back(car);
        }
        return cars;
    }

    /// Sets a car of the pool off from a lane point.
    static FakeCar& Send(int poolIndex, int laneIndex) {
        FakeCar& car = *Spawner().cars[poolIndex];
        // The car gets its lane point and its place before it is shown, so its first active frame
        // already starts from there. An index that is in use takes that car off its present
        // journey, which is why tests give each car of a scene its own.
        car.Initialize(laneIndex);
        PutOnLane(car.Owner(), *Traffic_Checkpoints::ins()->cps[laneIndex], Traffic_Checkpoints::kLaneOffset);
        car.Owner().SetActive(true);
        return car;
    }

    play::Session game_{{.player = "{}"}};
};

TEST_F(Traffic, AppearsAheadAndIsToppedUpEveryTwelveSeconds) {
    Spawner().StopFind();
    play::PutCar({0, 0.2f, -400}, 0);
    Spawner().Find();
    Spawner().Find();
    const std::vector<FakeCar*> first = Driving();
    ASSERT_GE(Count(first), 10);
    for (FakeCar* car : first) {
        const Vec3 way = car->Owner().Position() - Player().Position();
        // A few degrees and metres of slack allow for cars being set on lane points. With a radius
        // of 195 m the nearest may be 195 / 1.5 - 6 = 124 m away.
        EXPECT_LT(AngleBetween(Player().Forward(), way), Spawner().viewAngle / 2 + 3);
        EXPECT_GT(Length(way), Spawner().radius / 1.5f - 6);
    }

    // Cars that are still near keep their place; those left far behind follow at the next pass.
    game_.Wait(1);
    const Vec3 before = first[0]->Owner().Position();
    Spawner().Find();
    // No frame runs between the two readings, so the position must be exactly the same.
    EXPECT_EQ(first[0]->Owner().Position(), before);
    play::PutCar({-640, 0.2f, 400}, 0);
    const auto followed = [&] {
        return Distance(first[0]->Owner().Position(), Player().Position()) < Spawner().radius + 10;
    };
    // The two waits pin the next pass between 11.9 and 12.1 seconds after the last Find. That call
    // came a second after the earlier ones, so it must have restarted the count; otherwise the
    // cars would follow after 11 seconds.
    EXPECT_FALSE(game_.WaitUntil(followed, 11.9));
    EXPECT_TRUE(game_.WaitUntil(followed, 0.2));
}

TEST_F(Traffic, LooksForObstaclesInTurnsNotAllInOneFrame) {
    game_.Wait(2);
    const std::vector<FakeCar*> cars = Driving();
    ASSERT_GE(Count(cars), 20);
    std::map<FakeCar*, float> timers;
    std::map<FakeCar*, int> looks;
    int most = 0;
    for (int frame = 0; frame < 12; ++frame) {
        for (FakeCar* car : cars) timers[car] = car->timer;
        game_.Frame();
        int looking = 0;
        for (FakeCar* car : cars) {
            // The timer rises from frame to frame and starts again when the car looks ahead, so a
            // drop since the last frame counts as one look.
            if (car->timer >= timers[car]) continue;
            ++looking;
            ++looks[car];
        }
        most = std::max(most, looking);
    }
    // A car enters this map only with its first look, so equal sizes mean that each car looked at
    // least once in the twelve frames.
    EXPECT_EQ(Count(looks), Count(cars));
    EXPECT_LE(most, Count(cars) / 2);
}

TEST_F(Traffic, AppearsInTheOuterThirdOfAnyRadius) {
    for (float radius : {195.0f, 400.0f, 800.0f}) {
        // Cars kept from a smaller radius would fail the next bound: at 195 m they stand 124 to
        // 201 m off, while at 400 m the least is about 261.
        Spawner().StopFind();
        Spawner().radius = radius;
        play::PutCar({0, 0.2f, -400}, 0);
        Spawner().Find();
        const std::vector<FakeCar*> cars = Driving();
        EXPECT_GE(Count(cars), 10) << radius << " m";
        for (FakeCar* car : cars) {
            const float distance = Distance(car->Owner().Position(), Player().Position());
            EXPECT_GT(distance, radius / 1.5f - 6) << radius << " m";
            EXPECT_LT(distance, radius + 6) << radius << " m";
        }
    }
}

TEST_F(Traffic, KeepsToItsLaneRoundCornersAndNeverJams) {
    play::PutCar({-560, 0.2f, 320}, 90);
    Spawner().Find();
    float driven = 0;
    std::map<FakeCar*, float> standing;
    // 240 looks, half a second apart, make two minutes of traffic.
    for (int look = 0; look < 240; ++look) {
        game_.Wait(0.5);
        for (FakeCar* car : Driving()) {
            const Vec3 at = car->Owner().Position();
            ASSERT_LT(Length(Flat(at - City().NearestRoad(at).position)), 7.6f) << at.x << ", " << at.z;
            // Half a second at this speed, in metres, added up over all the cars. Twenty cars
            // reach the 10,000 m asked for below with an average of a little over 4 m/s, waits at
            // the lights included.
            driven += car->speed / 2;
            // The count goes back to nothing at the first look that finds the car moving. The
            // limit of 30 seconds leaves room for a red light.
            standing[car] = car->speed == 0 ? standing[car] + 0.5f : 0;
            ASSERT_LT(standing[car], 30) << "jammed at " << at.x << ", " << at.z;
        }
    }
    EXPECT_GT(driven, 10000);
}

TEST_F(Traffic, IsInViewMostOfTheTime) {
    // In view means nearer than 150 m, within 45 degrees to either side, and with no wall on the
    // line from 2 m above the player to 1 m above the car.
    const auto inView = [](FakeCar* car) {
        const Vec3 way = car->Owner().Position() - Player().Position();
        return Length(way) < 150 && AngleBetween(Player().Forward(), way) < 45 &&
               !Physics::Linecast(Player().Position() + kUp * 2, car->Owner().Position() + kUp,
                                  LayerBit(Layers::kNavWalls));
    };
    for (float kmh : {0.0f, 50.0f, 100.0f, 150.0f}) {
        Spawner().StopFind();
        int seen = 0;
        constexpr int kLooks = 140;
        for (int look = 0; look < kLooks; ++look) {
            // Westwards along the middle of the longest street.
            play::PutCar({760 - kmh / kKmhPerMetrePerSecond * 0.25f * static_cast<float>(look), 0.1f, -160}, 270, kmh);
            // Only the first look asks for traffic. The 35 seconds that follow depend on the
            // spawner's own passes.
            if (look == 0) Spawner().Find();
            game_.Wait(0.25);
            const std::vector<FakeCar*> cars = Driving();
            // Counts looks, not cars: however many are in view, a look adds one. More than 105 of
            // the 140 are needed.
            seen += std::any_of(cars.begin(), cars.end(), inView);
        }
        EXPECT_GT(seen, kLooks * 3 / 4) << kmh << " km/h";
    }
}

TEST_F(Traffic, AQueueBehindAStandingCarDrivesRoundItAndACarFreezesWhenHit) {
    Spawner().StopFind();
    // The player stands as the obstacle; the three cars start behind it at 206, 183 and 160, so
    // the first has 64 m to run.
    const Place ahead{{-635, 0.2f, 270}};
    play::PutCar(ahead.position, ahead.yaw);
    std::vector<FakeCar*> queue;
    for (int i = 0; i < 3; ++i)
        queue.push_back(&Send(i, LaneIndexAt({{-640, 0, 206 - 23.0f * static_cast<float>(i)}})));
    FakeCar& car = *queue.front();
    game_.Wait(1);
    // Copied before the frame, to compare with the wheel after it. In one frame the wheel turns by
    // as many degrees as the speed's number: 10 degrees at a speed of 10.
    const Quat wheel = car.wheels.at(0)->LocalRotation();
    game_.Frame();
    EXPECT_NEAR(AngleBetween(wheel * kUp, car.wheels[0]->LocalRotation() * kUp), car.speed, 0.1f);
    ASSERT_TRUE(game_.WaitUntil([&] { return car.onTouch && car.speed == 0; }, 11));
    EXPECT_NEAR(Distance(car.Owner().Position(), Player().Position()), 6, 1.5f);

    // They wait a little, as for a car that is about to move off, and then go round it.
    const auto pastThePlayer = [&](const FakeCar* each) {
        // Measured along the player's heading: negative behind the player, positive once the car
        // has gone by.
        return Dot(each->Owner().Position() - Player().Position(), Player().Forward()) > 10;
    };
    // Shorter than the patience, so nobody may have gone round yet. The second wait then covers
    // the rest of it and the passing of all three.
    EXPECT_FALSE(game_.WaitUntil([&] { return pastThePlayer(&car); }, FakeCar::kPatience - 0.5));
    EXPECT_TRUE(game_.WaitUntil([&] { return std::all_of(queue.begin(), queue.end(), pastThePlayer); }, 20));
    for (FakeCar* each : queue) {
        EXPECT_FALSE(each->distruct);
        EXPECT_LT(Length(Flat(each->Owner().Position() - City().NearestRoad(each->Owner().Position()).position)), 7.6f);
    }
    EXPECT_TRUE(game_.WaitUntil([&] { return car.aside == 0; }, 10)) << "back in its lane";

    // The player still blocks the lane, so this car comes up behind it. Once it has noticed the
    // obstacle, the player is moved from in front of it to 8 m behind and driven into it.
    FakeCar& rammed = Send(3, LaneIndexAt({{-640, 0, 206}}));
    ASSERT_TRUE(game_.WaitUntil([&] { return rammed.onTouch; }, 11));
    play::PutCar(rammed.Owner().Position() - kForward * 8 + kUp * 0.2f, 0, 80);
    ASSERT_TRUE(game_.WaitUntil([&] { return rammed.distruct; }, 2));
    EXPECT_TRUE(rammed.part->IsPlaying());
    const Kovra_CarControllerV3& ramming = *SpawnCar::PlayerController();
    EXPECT_TRUE(ramming.crashSound->IsPlaying()) << "the crash is heard";
    EXPECT_FALSE(ramming.particle->spark->Particles().empty()) << "sparks fly";
    // Read at the moment of the crash. The player is then taken away, so that the distance covered
    // from here comes from the blow alone and not from being pushed.
    const Vec3 hit = rammed.Owner().Position();
    play::PutCar({-640, 0.2f, 100}, 0);
    // The blow shoves it on a few metres, as a heavy car with its brakes on; then it stands upright and drives no more.
    ASSERT_TRUE(game_.WaitUntil([&] { return rammed.rigid->IsSleeping(); }, 8));
    const Vec3 rest = rammed.Owner().Position();
    EXPECT_GT(Dot(rest - hit, kForward), 0.5f);
    EXPECT_LT(Distance(rest, hit), 2);
    EXPECT_GT(Dot(rammed.Owner().Up(), kUp), 0.99f);
    game_.Wait(3);
    // A sleeping body is not moved by the physics, so the position must be exactly equal after
    // three more seconds.
    EXPECT_EQ(rammed.Owner().Position(), rest);

    // Nor does traffic wait for ever behind the wreck.
    FakeCar& follower = Send(4, LaneIndexAt({{-640, 0, 160}}));
    EXPECT_TRUE(game_.WaitUntil([&] { return Dot(follower.Owner().Position() - hit, kForward) > 10; }, 25));

    play::PutCar({0, 0.2f, -400}, 0);
    // The pass takes the wreck back into use, so all that the crash left on it must be undone: the
    // mark, the particles and the free body.
    Spawner().Find();
    EXPECT_FALSE(rammed.distruct);
    EXPECT_FALSE(rammed.part->IsPlaying());
    EXPECT_TRUE(rammed.rigid->isKinematic) << "it drives its lane again";
}

TEST_F(Traffic, ACarRammedFromBehindAtSpeedIsPushedAsideWithTheGasAndTheWheel) {
    // Straight into its tail, and half a car's width to either side, with traffic coming up behind.
    for (float aside : {0.0f, -0.8f, 0.8f}) {
        Spawner().StopFind();
        FakeCar& ahead = Send(0, LaneIndexAt({{-640, 0, 206}}));
        game_.Wait(3);
        const Object& tail = ahead.Owner();
        // 25 m behind at 109 km/h, or about 30 m/s, so the crash falls within the two seconds of
        // gas below even though the car ahead drives on.
        play::PutCar(tail.Position() - tail.Forward() * 25 + tail.Right() * aside + kUp * 0.3f, tail.Euler().y, 109);
        // 50 m behind the tail is 25 m behind the player, so this car closes in while the player
        // is still pushing.
        Send(1, LaneIndexAt({{tail.Position().x, 0, tail.Position().z - 50}}));
        game_.Do("key Up down \n wait 2");
        ASSERT_TRUE(ahead.distruct) << aside;
        const Vec3 crashed = Player().Position();
        const TrafficCar_Health& health = *ahead.Owner().Get<TrafficCar_Health>();
        // The first blow has already been counted. The reference above reads the live value, so a
        // further hit while shoving would show as a difference.
        const int hitsLeft = health.health;
        game_.Wait(1.5);
        EXPECT_EQ(health.health, hitsLeft) << "shoving it is not striking it again and again";

        // Away from it, or either way when it is dead ahead.
        const std::string away = aside > 0 ? "Right" : "Left";
        game_.Do("key " + away + " down \n wait 4 \n key " + away + " up \n key Up up");
        EXPECT_GT(Distance(Player().Position(), crashed), 4) << aside << " m aside";
        // Leaves the wreck far behind before the next round sends the same two cars again.
        play::PutCar({0, 0.2f, -400}, 0);
        game_.Wait(1);
    }
}

TEST_F(Traffic, ACarPressedNoseOnIntoAHeldQueueTurnsAwayUnderGasAndTheWheel) {
    Spawner().StopFind();
    FakeCar& held = Send(0, LaneIndexAt({{-640, 0, 206}}));
    game_.Wait(2);
    // Stops the car as a light would and leaves it so, which gives the queue a head that does not
    // move off.
    held.ChangeStatus(FakeCarStatus::stop, nullptr);
    FakeCar& queued = Send(1, LaneIndexAt({{-640, 0, 160}}));
    ASSERT_TRUE(game_.WaitUntil([&] { return queued.onTouch && queued.speed == 0; }, 20));
    const Object& tail = queued.Owner();
    // A slow start close behind, so that the player ends up pressed against the queue and does not
    // knock it out of the way.
    play::PutCar(tail.Position() - tail.Forward() * 9 + kUp * 0.3f, tail.Euler().y, 10);
    game_.Do("key Up down");
    ASSERT_TRUE(game_.WaitUntil([&] { return queued.distruct; }, 5));
    const Kovra_CarControllerV3& car = *SpawnCar::PlayerController();
    ASSERT_TRUE(game_.WaitUntil([&] { return car.speed < 1; }, 3))
        << "pressed against the queue, which the light holds";
    game_.Wait(1);
    const Vec3 pressed = Player().Position();
    const float heading = Player().Euler().y;

    game_.Do("key Left down \n wait 3 \n key Left up \n key Up up");
    // DeltaAngle gives the shorter way round, with left as negative: from 10 to 330 degrees is
    // -40, not 320.
    EXPECT_LT(DeltaAngle(heading, Player().Euler().y), -30) << "the nose scrapes round to the left";
    EXPECT_GT(Distance(Player().Position(), pressed), 3) << "and the car drives off";
}

TEST_F(Traffic, IsAbsentDuringACountdownAndReturnsAfterItOrWhenItIsGivenUp) {
    for (bool givenUp : {true, false}) {
        play::StartMission(GP_Type::drift);
        // The wait is expected to run out: a single car shown within the eight seconds fails the
        // test.
        EXPECT_FALSE(game_.WaitUntil([] { return !Driving().empty(); }, 8));
        givenUp ? GP::ins()->ForceFailed() : play::WaitForGreenLight(game_);
        // Two seconds is far less than the twelve between passes, so the return cannot be left to
        // the next regular one.
        EXPECT_TRUE(game_.WaitUntil([] { return Count(Driving()) > 5; }, 2)) << givenUp;
    }
}

/// The streets are empty, and the player waits out of the way.
class TrafficLights : public Traffic {
protected:
    TrafficLights() {
        // The tests below send their own cars. One from the spawner could join the queue at the
        // light and upset the distances measured there.
        Spawner().StopFind();
        Spawner().origin = nullptr;
        play::PutCar({-640, 0.2f, 240}, 0);
    }

    /// The lamps that are on, by number.
    std::string Lamps() const {
        std::string lit;
        // Joins the numbers in rising order, so each set of lamps has one spelling: with lights 1
        // and 4 on, the result is "14".
        for (int i = 0; i < Count(light_.lights); ++i) lit += IsShown(light_.lights[i]) ? std::to_string(i) : "";
        return lit;
    }
    bool WaitFor(const std::string& lamps, double seconds = 30) {
        return game_.WaitUntil([&] { return Lamps() == lamps; }, seconds);
    }

    // The light found first in the scene must be the one listed first in the city's layout, as
    // stop_ is used as its stopping line.
    TrafficLight& light_ = *Scenes::FindAll<TrafficLight>().front();
    const Place stop_ = City().lights.front().stop;
};

TEST_F(TrafficLights, RunRedGreenAmberAndNeverLetCrossingStreetsGoTogether) {
    const TrafficLight& crossing = *Scenes::FindAll<TrafficLight>()[1];
    // Waiting for amber and then for red catches the moment at which red begins. Waiting for "03"
    // alone could start in the middle of it and spoil the times below.
    ASSERT_TRUE(WaitFor("14") && WaitFor("03"));
    for (auto [next, seconds] : {std::pair{"25", light_.startTime}, {"14", light_.startTime}, {"03", 3}}) {
        const auto changed = [&, lamps = next] {
            // Checked at each poll and not only at the changes, so even a short overlap of the two
            // greens would show.
            EXPECT_FALSE(light_.status == FakeCarStatus::move && crossing.status == FakeCarStatus::move);
            return Lamps() == lamps;
        };
        // Each phase is pinned to a tenth of a second: amber, for one, must still be on after 2.9
        // seconds and gone by 3.1.
        EXPECT_FALSE(game_.WaitUntil(changed, seconds - 0.1)) << next;
        EXPECT_TRUE(game_.WaitUntil(changed, 0.2)) << next;
    }
}

TEST_F(TrafficLights, ACarThatArrivesOnAmberWaitsThroughRedAndLeavesOnGreen) {
    const int laneIndex = LaneIndexAt(stop_.Moved({0, 0, -30}));
    ASSERT_TRUE(WaitFor("25"));
    // Green lasts startTime, so the car sets off 1.5 seconds before amber and meets it on the way
    // to the line, 30 m on.
    game_.Wait(light_.startTime - 1.5);
    FakeCar& car = Send(0, laneIndex);
    ASSERT_TRUE(game_.WaitUntil([&] { return car.status == FakeCarStatus::stop; }, 5));
    ASSERT_EQ(Lamps(), "14");
    const Vec3 held = car.Owner().Position();
    // Sent from the same lane point once the first car has left it, to pull up about 7 m behind.
    FakeCar& follower = Send(1, laneIndex);

    ASSERT_TRUE(WaitFor("03") && WaitFor("25"));
    EXPECT_LT(Distance(car.Owner().Position(), held), 0.5f);
    EXPECT_NEAR(Distance(follower.Owner().Position(), held), 7, 1.5f);
    game_.Wait(5);
    EXPECT_GT(Distance(follower.Owner().Position(), held), 20);
    // Cars that have driven off must also leave the light's list of waiting cars.
    EXPECT_TRUE(light_.carsList.empty());
}

TEST_F(TrafficLights, HoldPatrollingPoliceButNotThoseInPursuit) {
    GameManager::ins()->isCop = true;
    AI_CarSpawner& police = *AI_CarSpawner::ins();
    police.InstantiateCopsCars(&Player());
    ASSERT_TRUE(game_.WaitUntil([&] { return !police.cars.empty(); }, 2));
    // No more police may come, and those already there are hidden, which leaves one driver to
    // follow.
    police.StopFind();
    ShowAll(police.carsList, false);
    Kovra_AICarController& driver = *police.cars.front();
    Object& car = driver.Owner();
    // Signed distance along the street: negative before the stopping line, positive beyond it.
    const auto pastTheLine = [&] { return Dot(car.Position() - stop_.position, stop_.Forward()); };
    const auto through = [&] { return pastTheLine() > 12; };
    const auto approachOnRed = [&] {
        const int laneIndex = LaneIndexAt(stop_.Moved({0, 0, -30}));
        driver.InitializeCurrentPoint(laneIndex);
        PutOnLane(car, *Traffic_Checkpoints::ins()->cps[laneIndex], Traffic_Checkpoints::kLaneOffset);
        // The car is placed while hidden and shown only when red begins, so it has the whole red
        // phase for its approach. Its body is stopped last, to start without speed left from
        // before.
        ASSERT_TRUE(WaitFor("14") && WaitFor("03"));
        car.SetActive(true);
        car.Get<Rigidbody>()->Stop();
    };
    // A little shorter than the red phase, so that what is checked after this time still happens
    // on red.
    const double red = light_.startTime - 0.2;

    approachOnRed();
    game_.Wait(red);
    EXPECT_NEAR(pastTheLine(), 0, 4);
    EXPECT_LT(Length(car.Get<Rigidbody>()->Velocity()), 0.5f);
    // A held car that is destroyed must not trip the light up.
    light_.cops_carsList.emplace_back(nullptr);
    EXPECT_TRUE(game_.WaitUntil(through, 6)) << "it leaves on green";

    // The player waits 120 m beyond the line, so the pursuit leads straight through the light.
    play::PutCar(stop_.Point({0, 0.2f, 120}), stop_.yaw);
    driver.CopsChaseMode();
    approachOnRed();
    EXPECT_TRUE(game_.WaitUntil(through, red));
}

} // namespace
} // namespace ruvo
