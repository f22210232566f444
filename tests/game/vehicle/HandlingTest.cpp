/*
 * Drives cars over a flat test road and holds their handling to numeric limits: speed, heading,
 * slide, tilt, stopping distance, gears and nitro. Tests set car data or tuning first, because a
 * spawned car takes its stats from there, and then use Launch to reach a speed without waiting for
 * it. Drive holds keys for a time, whereas Until runs on until a condition is met and returns the
 * time it took, so a result below its limit means that the condition was met. Keys stay held until
 * they are replaced, and a car's speed and heading carry over from one step to the next.
 */
#include <gmock/gmock.h>

#include "engine/core/Scenes.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/DriftTextHandler.h"
#include "game/vehicle/FakeCarParticle.h"
#include "game/vehicle/Kovra_Settings.h"
#include "game/vehicle/Kovra_WheelCollider.h"
#include "game/vehicle/LightsHandler.h"
#include "game/vehicle/ProvingGround.h"

namespace ruvo::test {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;

// Degrees from straight ahead, from -180 to 180, with right positive. A plain yaw would jump from
// 0 to 360 at a slight left turn.
float Heading(const Car& car) { return DeltaAngle(0, car.Owner().Euler().y); }

/// The worst that a car does while some keys are held.
struct Extremes {
    float tilt = 0, slide = 0, turning = 0; ///< degrees, and degrees a second

    Extremes(ProvingGround& ground, std::initializer_list<Key> keys, float seconds) {
        const Car& car = ground.Player();
        ground.Hold(keys);
        // The condition is used as a probe: it records the maxima and returns false, so the run
        // lasts the full time. The constructor therefore moves the car on and leaves the keys
        // held.
        ground.Until(
            [&] {
                const Vec3 velocity = car.LocalVelocity();
                tilt = Max(tilt, AngleBetween(car.Owner().Up(), kUp));
                // The 1 added to the forward speed keeps tiny sideways motion at a standstill from
                // reading as a full slide. At 0.2 sideways and 0 forward it gives 11 degrees
                // instead of 90, while at 3 and 20 it gives 8.1 instead of 8.5.
                slide = Max(slide, std::atan2(std::abs(velocity.x), std::abs(velocity.z) + 1) * kRadToDeg);
                turning = Max(turning, std::abs(car.rigid->AngularVelocity().y) * kRadToDeg);
                return false;
            },
            seconds);
    }
};

// One long drive in which each stage starts from the state the last one left, so the stages cannot
// be reordered freely. The caller tunes the model first.
void ExpectSoundHandling(ProvingGround& ground, int model) {
    // Lets go of the keys still held from the model before, or the new car would set off at once.
    ground.Drive({}, 0.2);
    Car& car = ground.SpawnReady(model);
    EXPECT_LT(Length(car.Owner().Position()), 0.005f) << "stands still, on its wheels";

    ground.Hold({Key::Up});
    EXPECT_LT(ground.Until([&] { return car.speed > 100; }, 10), 10);
    ground.Launch(car, car.maxspeed);
    ground.run.Advance(7);
    EXPECT_THAT(car.speed / car.maxspeed, AllOf(Gt(0.88f), Lt(1))) << "holds about its top speed";
    EXPECT_NEAR(Heading(car), 0, 1);

    const Extremes fullLock(ground, {Key::Up, Key::Right}, 1.5f);
    EXPECT_GT(Heading(car), 25);
    EXPECT_LT(fullLock.tilt, 6);
    EXPECT_LT(fullLock.slide, 20);

    // The wheels turn further at a middling speed, which is where a top-heavy car would roll.
    ground.Drive({}, 0.5);
    // Stops the spin left from the first corner, which would otherwise add to the turn measured
    // next.
    car.rigid->SetAngularVelocity({});
    ground.Launch(car, 120);
    // The car no longer faces straight ahead, so this turn is measured from its present heading.
    const float before = Heading(car);
    const Extremes middling(ground, {Key::Up, Key::Right}, 1.5f);
    EXPECT_GT(DeltaAngle(before, Heading(car)), 25);
    EXPECT_LT(middling.tilt, 6);
    EXPECT_LT(middling.slide, 20);

    ground.Drive({}, 0.5);
    ground.Launch(car, 100);
    ground.Drive({}, 0.1);
    const Vec3 braking = car.Owner().Position();
    ground.Hold({Key::Down});
    // The direction turns to -1 only when the car has stopped and begins to reverse, so the
    // distance covers the whole stop from 100 km/h.
    ground.Until([&] { return car.direction == -1; }, 5);
    EXPECT_LT(Distance(car.Owner().Position(), braking), 55);

    const Extremes backwards(ground, {Key::Down, Key::Left}, 2.5f);
    EXPECT_LT(car.LocalVelocity().z, -6);
    // The lower limit shows that the car really turns in reverse, and the upper one that its tail
    // does not whip round.
    EXPECT_THAT(backwards.turning, AllOf(Gt(50), Lt(120))) << "backs round without spinning";
}

class EveryModel : public testing::TestWithParam<int> {};

TEST_P(EveryModel, RestsPullsTurnsStopsAndReversesUntunedAndFullyTuned) {
    ProvingGround ground;
    // Each parameter stands for a batch of ten models, so 20 covers 20 to 29. This relies on
    // kCarCount being a multiple of ten, since the last batch would otherwise ask for models that
    // do not exist.
    for (int model = GetParam(); model < GetParam() + 10; ++model) {
        for (const int level : {0, kMaxTuningLevel}) {
            SCOPED_TRACE(testing::Message() << "model " << model << " at level " << level);
            ground.Tune(model, level, level);
            ExpectSoundHandling(ground, model);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Handling, EveryModel, testing::Range(0, kCarCount, 10));

TEST(Handling, ANewCarWaitsForItsEngineAndThenWorksThroughItsGears) {
    ProvingGround ground;
    ground.data.gameData.speed[20] = 240;
    Car& car = ground.Spawn(20);
    // Just under a second of full throttle must not move the car, because its engine is still
    // starting.
    ground.Drive({Key::Up}, 0.95);
    EXPECT_LT(car.speed, 0.1f);

    // The shifts lie evenly 28 km/h apart, and five of them take the car from gear 0 to gear 5. Up
    // to 1.5 above each is allowed for the steps between two looks at the speed.
    for (const float shiftAt : {28, 56, 84, 112, 140}) {
        ground.Until([&] { return car.changingGear; }, 10);
        EXPECT_THAT(car.speed, AllOf(Gt(shiftAt - 0.01f), Lt(shiftAt + 1.5f)));
        // Waits for the shift to end. Otherwise the next search would return at once on the same
        // shift.
        ground.Until([&] { return !car.changingGear; }, 1);
    }
    ground.run.Advance(45);
    EXPECT_EQ(car.currentGear, 5);
    EXPECT_THAT(car.speed, AllOf(Gt(205), Lt(240)));

    ground.Hold({});
    // Coasting down, this catches the last change while gear 1 is still the current one. It begins
    // just below 20, well under the 28 of the upshift, so the box does not hunt between the two
    // gears.
    ground.Until([&] { return car.currentGear == 1 && car.changingGear; }, 90);
    EXPECT_THAT(car.speed, AllOf(Gt(19.5f), Lt(20)));
    ground.run.Advance(0.5);
    EXPECT_EQ(car.currentGear, 0);
}

TEST(Handling, TheBrakeLightsTheTailThenReversesAndTheCameraComesRound) {
    ProvingGround ground;
    Car& car = ground.SpawnReady();
    const LightsHandler& lights = *ground.spawner.carLight;
    ground.Drive({Key::Up}, 2);
    EXPECT_FALSE(lights.back->lens_left->Enabled());
    ground.Drive({Key::Down}, 0.1);
    EXPECT_TRUE(lights.back->lens_left->Enabled());
    EXPECT_FALSE(lights.reverse->lens_left->Enabled());

    // The down key is still held: the car first brakes to a stop and then backs up, which lights
    // the reversing lamps and swings the camera round to look the other way.
    ground.run.Advance(4);
    EXPECT_EQ(car.direction, -1);
    EXPECT_TRUE(lights.reverse->lens_left->Enabled());
    EXPECT_LT(ground.camera.Owner().Forward().z, -0.9f);

    ground.Drive({Key::Up}, 4);
    EXPECT_EQ(car.direction, 1);
    EXPECT_GT(car.LocalVelocity().z, 3);
}

TEST(Handling, ACarBrakedToAStandstillAndLetGoStaysPut) {
    for (const auto& [model, level] : {std::pair{0, 0}, {69, kMaxTuningLevel}}) {
        SCOPED_TRACE(model);
        ProvingGround ground;
        ground.Tune(model, level, level);
        Car& car = ground.SpawnReady(model);
        ground.Drive({Key::Up}, 3);
        ground.Hold({Key::Down});
        ground.Until([&] { return car.speed < 0.5f; }, 10);
        // The keys are let go with a little speed left, and three seconds allow the springs to
        // settle. Any movement after that is creep.
        ground.Drive({}, 3);
        const Vec3 resting = car.Owner().Position();
        ground.run.Advance(10);
        EXPECT_LT(Distance(car.Owner().Position(), resting), 0.01f);
    }
}

TEST(Handling, TheWheelsReadTheRoadSpeedInTheCarsHeight) {
    ProvingGround ground;
    Car& car = ground.SpawnReady();
    ground.Launch(car, 60);
    ground.Drive({}, 1);
    const Kovra_WheelCollider& wheel = *car.RearLeftWheelCollider;
    const float asBuilt = wheel.wheelRPMToSpeed / car.speed;
    EXPECT_NEAR(asBuilt, 1, 0.1f);
    car.Owner().SetLocalScale({1, 1.25f, 1});
    ground.Drive({}, 0.1);
    // The body is stretched by 1.25 in height and the wheels' reading follows: 60 at the wheels
    // becomes 75 at the same road speed.
    EXPECT_NEAR(wheel.wheelRPMToSpeed / car.speed, 1.25f * asBuilt, 0.02f);
}

TEST(Handling, TheCountdownHoldsEveryCarWhileThePlayersBurnsOut) {
    ProvingGround ground;
    ground.Tune(69, kMaxTuningLevel);
    ground.missions.OnCountDown = true;
    Car& car = ground.Spawn(69);
    const Object& rival = ground.SpawnOpponent({6, 0, 0}, ground.Route({{6, 0, 30}, {6, 0, 900}}), 56).Owner();
    // Throttle, nitro and steering are all held, yet the car may neither move nor turn, and its
    // nitro must stay full.
    ground.Drive({Key::Up, Key::LeftShift, Key::Right}, 9);
    EXPECT_LT(Length(car.Owner().Position()), 0.1f);
    EXPECT_NEAR(Heading(car), 0, 3);
    EXPECT_LT(Distance(rival.Position(), {6, 0, 0}), 0.02f);
    EXPECT_TRUE(car.particle->drift[0]->IsPlaying());
    EXPECT_EQ(car.NoS, 100);

    const Quat before = car.FrontLeftWheelTransform->LocalRotation();
    ground.run.Frame(0.02);
    // 100 degrees in 0.02 seconds is 5000 degrees a second, or about 833 turns a minute.
    // AngleBetween cannot exceed 180, so a much longer frame would make this reading ambiguous.
    EXPECT_NEAR(AngleBetween(before, car.FrontLeftWheelTransform->LocalRotation()), 100, 2);

    ground.missions.OnCountDown = false;
    ground.Drive({Key::Up}, 2);
    // A computer car of the top class bites with less grip than the player's, and gets away more slowly.
    EXPECT_GT(car.Owner().Position().z, 8);
    EXPECT_GT(rival.Position().z, 5);
}

TEST(Handling, NitroDrainsCutsRefillsAndYieldsToTheBrake) {
    ProvingGround ground;
    ground.data.gameData.nitro[0] = 300;
    Car& car = ground.SpawnReady();
    ground.Drive({Key::LeftShift}, 1.5);
    // A nitro value of 300 burns 30 a second, so 1.5 seconds take 45 of the 100.
    EXPECT_NEAR(car.NoS, 55, 1);
    EXPECT_TRUE(car.particle->nitrogen[0]->IsPlaying());
    EXPECT_NEAR(ground.camera.distance, 6.65f, 0.01f);

    ground.missions.onRace = ground.missions.on2Nitro = true;
    ground.run.Advance(1);
    // With both flags set the drain is halved: one second with the key still held takes 15, from
    // 55 to 40.
    EXPECT_NEAR(car.NoS, 40, 1);
    const float beforeBraking = car.NoS;
    ground.Drive({Key::LeftShift, Key::Down}, 0.5);
    // Braking cuts the nitro although its key is down. The tolerance leaves room for one last step
    // of 0.02 seconds at 15 a second, which is 0.3.
    EXPECT_NEAR(car.NoS, beforeBraking, 0.31f);

    ground.Hold({Key::LeftShift});
    ground.Until([&] { return car.NoS <= 5; }, 5);
    ground.run.Advance(0.5);
    EXPECT_FALSE(car.particle->nitrogen[0]->IsPlaying());
    ground.Drive({}, 2.4);
    // The boost cuts out at 5 or up to one step of 0.3 below it, hence 4.85 give or take 0.16. For
    // the first 2.4 seconds nothing flows back, and only then does the refill begin, adding about
    // 6 by the next check.
    EXPECT_NEAR(car.NoS, 4.85f, 0.16f);
    ground.run.Advance(2.1);
    EXPECT_NEAR(car.NoS, 10.85f, 0.3f);

    car.FillNOS(80);
    const float speed = car.LocalVelocity().z;
    car.AddNosForce(35);
    EXPECT_EQ(car.NoS, 100);
    // A force changes the velocity only when physics steps, so one frame has to pass before the
    // gain in speed can be read.
    ground.run.Frame(0.02);
    EXPECT_NEAR(car.LocalVelocity().z - speed, 5, 0.5f);
}

TEST(Handling, DriftModeSlidesAndFeedsComboAndNitroUntilAHit) {
    ProvingGround ground;
    auto& combo = Object::Make("Combo").Add<DriftTextHandler>();
    Car& car = ground.SpawnReady(20);
    ground.Launch(car, 110);
    // Outside drift mode the same corner must neither slide nor open a combo. This is the baseline
    // for the second half.
    EXPECT_LT(Extremes(ground, {Key::Up, Key::Right}, 2).slide, 10);
    EXPECT_FALSE(combo.onDrift);

    car.ChangeMode(true);
    ground.Launch(car, 110);
    // Nitro is set to 50 only once the slide has begun, so the gain below covers 0.6 seconds of
    // sliding: 3 points, or 5 a second.
    ground.Until([&] { return car.driftingNow; }, 2);
    car.FillNOS(50);
    car.NoSRegenerateTime = 0;
    EXPECT_GT(Extremes(ground, {Key::Up}, 0.6f).slide, 15);
    EXPECT_NEAR(car.NoS, 53, 0.3f);
    EXPECT_GT(combo.currentPoint, 250);

    car.ChangeMode(false);
    ground.Launch(car, 40);
    car.rigid->SetAngularVelocity({});
    // The wall is placed in the car's frame and turned with it, so it is met squarely whatever way
    // the slide left the car facing.
    ground.Wall(car.Owner().TransformPoint({0, 1, 7}), {20, 2, 1}).SetRotation(car.Owner().Rotation());
    // At 40 km/h, about 11.1 metres a second, the 7 metres to the wall's centre take 0.63 seconds.
    // A combo that ends within 0.9 was ended by the hit.
    EXPECT_LT(ground.Until([&] { return !combo.onDrift; }, 3), 0.9f);
}

TEST(Handling, ASlideInDriftModeIsCaughtBySteeringIntoIt) {
    for (const auto& [model, level, kmh] : {std::tuple{0, 0, 100}, {69, 5, 150}}) {
        ProvingGround ground;
        ground.Tune(model, level, level);
        Car& car = ground.SpawnReady(model);
        car.ChangeMode(true);
        ground.Launch(car, kmh);
        EXPECT_GT(Extremes(ground, {Key::Up, Key::Right}, 1.2f).slide, 15) << model;
        ground.Hold({Key::Up, Key::Left});
        // In a right turn the car slides towards its own left, so x is negative. The slide counts
        // as caught once less than 2 metres a second of it remain.
        EXPECT_LT(ground.Until([&] { return car.LocalVelocity().x > -2; }, 2), 2) << model;
        // Still moving forward at more than 10 metres a second, so the slide ended by steering and
        // not by a spin or a stop.
        EXPECT_GT(car.LocalVelocity().z, 10) << model;
    }
}

TEST(Handling, OnOffKeysNudgeWeaveAndBrakeWithoutUnsettlingTheSlowestOrTheFastestCar) {
    for (const auto& [model, level, kmh] : {std::tuple{0, 0, 60}, {0, 0, 150}, {69, 5, 150}, {69, 5, 400}}) {
        SCOPED_TRACE(testing::Message() << "model " << model << " at " << kmh);
        ProvingGround ground;
        ground.Tune(model, level, level);
        Car& car = ground.SpawnReady(model);
        ground.Launch(car, kmh);
        ground.Drive({Key::Up}, 0.2);
        ground.Drive({Key::Up, Key::Right}, 0.2);
        // The heading is read a second after the key is let go, so it includes what the car goes
        // on turning while the steering comes back to centre.
        ground.Drive({Key::Up}, 1);
        EXPECT_THAT(Heading(car), AllOf(Gt(0.2f), Lt(2))) << "a tap is a small correction";
        EXPECT_LT(Extremes(ground, {Key::Up}, 0.3f).turning, 1) << "and then it runs straight";
        ground.Drive({Key::Up, Key::Right}, 0.4);
        ground.Drive({Key::Up}, 1);
        EXPECT_LT(Heading(car), 12) << "a longer tap changes lanes, and does not throw it across the road";

        for (const Key side : {Key::Left, Key::Right, Key::Left, Key::Right}) {
            EXPECT_LT(Extremes(ground, {Key::Up, side}, 0.8f).slide, 10);
        }
        // Braking while steering shifts the load off the rear wheels, so a little more slide is
        // allowed here than in the weave.
        EXPECT_LT(Extremes(ground, {Key::Down, Key::Left}, 1).slide, 15);
    }
}

TEST(Handling, AGamepadStickCorrectsWithAFlickLeansWithPartOfItsTravelAndTakesACornerHeld) {
    // The stick is fed to the engine's input as a pad's driver would move it.
    const auto steer = [](ProvingGround& ground, float stick, double seconds) {
        Input::Get().SetAxis(PadAxis::LeftX, stick);
        ground.Drive({Key::Up}, seconds);
        // The stick is centred before the last second, so the heading returned includes the
        // run-out. It must not stay deflected, since the next call starts from here.
        Input::Get().SetAxis(PadAxis::LeftX, 0);
        ground.Drive({Key::Up}, 1);
        return Heading(ground.Player());
    };
    for (const auto& [model, level, kmh] : {std::tuple{0, 0, 60}, {0, 0, 140}, {69, 5, 60}, {69, 5, 140}}) {
        SCOPED_TRACE(testing::Message() << "model " << model << " at " << kmh);
        ProvingGround ground;
        Kovra_Settings::Instance().controllerType = Kovra_Settings::ControllerType::Custom;
        ground.Tune(model, level, level);
        Car& car = ground.SpawnReady(model);
        ground.Launch(car, kmh);
        EXPECT_THAT(steer(ground, 1, 0.2), AllOf(Gt(0.2f), Lt(2.5f))) << "a flick all the way corrects the line";
        ground.Launch(car, kmh);
        const float leant = steer(ground, 0.33f, 1);
        ground.Launch(car, kmh);
        const float held = steer(ground, 1, 1);
        EXPECT_GT(leant, 1) << "a third of the travel still steers";
        // The response is finer near the centre. If full travel turns the car by 60 degrees, a
        // third of it must give less than 15, where a linear one would give about 20.
        EXPECT_LT(leant, held / 4) << "but finely";
        EXPECT_GT(held, 40) << "all the way, held, it turns hard";
    }
}

TEST(Handling, AHeldKeyTakesACityCornerAt60) {
    for (const auto& [model, level] : {std::pair{0, 0}, {69, 5}}) {
        SCOPED_TRACE(model);
        ProvingGround ground;
        ground.Tune(model, level, level);
        Car& car = ground.SpawnReady(model);
        ground.Launch(car, 60);
        ground.Hold({Key::Right});
        EXPECT_LT(ground.Until([&] { return Heading(car) >= 90; }, 3), 1.8f);
        const Vec3 turned = car.Owner().Position();
        // A quarter circle from the origin, starting along z, ends at x = z = radius. The mean of
        // the two evens out a path that is not quite round.
        EXPECT_LT((turned.x + turned.z) / 2, 18) << "metres of radius: it stays within a junction";
    }
}

TEST(Handling, GrassAndSandCostSpeedButDoNotHoldTheCar) {
    ProvingGround ground;
    Car& car = ground.SpawnReady();
    Collider& road = *Scenes::Find("Road")->Get<Collider>();
    const auto topSpeed = [&](const char* surface) {
        road.material.name = surface;
        // Starting at top speed and waiting 25 seconds lets the car fall to what the surface
        // allows, without a long climb from rest.
        ground.Launch(car, car.maxspeed);
        ground.Drive({Key::Up}, 25);
        return car.speed;
    };
    const float asphalt = topSpeed(""), grass = topSpeed(Grounds::kGrass), sand = topSpeed(Grounds::kSand);
    EXPECT_LT(grass, 0.6f * asphalt);
    // The limits build on each other: with 200 on asphalt, grass must stay below 120, and with 110
    // on grass, sand must stay below 99.
    EXPECT_LT(sand, 0.9f * grass);
    // From rest the wheels churn, but the car still pulls away rather than crawling in a cloud of dust.
    const auto pullAway = [&](const char* surface) {
        road.material.name = surface;
        car.rigid->Stop();
        ground.Drive({}, 0.5);
        ground.Drive({Key::Up}, 2);
        return car.speed;
    };
    const float fromRest = pullAway("");
    EXPECT_GT(pullAway(Grounds::kGrass), 0.75f * fromRest);
    EXPECT_GT(pullAway(Grounds::kSand), 0.5f * fromRest);
}

TEST(Handling, SlidingOnLooseGroundThrowsUpDust) {
    for (const char* surface : {"", Grounds::kGrass}) {
        ProvingGround ground;
        Scenes::Find("Road")->Get<Collider>()->material.name = surface;
        Car& car = ground.SpawnReady();
        ground.Launch(car, 80);
        ground.Drive({Key::Space}, 0.5);
        EXPECT_EQ(car.RearLeftWheelCollider->Owner().GetInChildren<ParticleSystem>()->IsPlaying(), *surface != 0);
    }
}

TEST(Handling, AGearboxWithoutGearsGetsOneAndDoesNotPullUntilItsCurveIsBuilt) {
    ProvingGround ground;
    Car& car = ground.SpawnReady();
    car.totalGears = 0;
    car.defMaxSpeed = 0;
    car.engineTorqueCurve.clear();
    car.gearSpeed.clear();
    // The curve takes two calls. After the first the car must still stand, and after the second it
    // must pull.
    for (const bool pulls : {false, true}) {
        car.TorqueCurve();
        ground.Drive({Key::Up}, 1);
        EXPECT_EQ(car.speed > 5, pulls);
    }
}

TEST(Handling, TakesKerbsRampsAndGlancingBlowsOnEverySuspension) {
    for (const double travel : {0.05, 0.3}) {
        SCOPED_TRACE(travel);
        ProvingGround ground;
        // Very short and very long springs, set on the record before the spawn so that the car is
        // built with them.
        ground.data.Car(40).suspension = {travel, travel, 5, 5};
        Car& car = ground.SpawnReady(40);
        // The box is centred on the road, so only half of its 0.3 shows: a kerb of 0.15. The ramp
        // further on is pitched by 12 degrees to throw the car into the air.
        ground.Wall({0, 0, 40}, {40, 0.3f, 10});
        ground.Wall({0, 0, 120}, {10, 1, 20}).SetEuler({-12, 0, 0});
        ground.Launch(car, 140);
        ground.Hold({Key::Up});
        EXPECT_LT(ground.Until([&] { return car.Owner().Position().y > 3; }, 4), 4) << "jumps";
        ground.run.Advance(3);
        EXPECT_GT(car.speed, 130);
        EXPECT_TRUE(car.isGrounded);

        Object& barrier = ground.Wall(car.Owner().Position() + Vec3{0, 1, 30}, {1, 2, 400});
        // At 15 degrees to the road the barrier is struck at a shallow angle. The car should end
        // up running along it, with about the same heading, and keep most of its speed.
        barrier.SetEuler({0, 15, 0});
        EXPECT_LT(Extremes(ground, {Key::Up}, 2).tilt, 10);
        EXPECT_NEAR(Heading(car), 15, 6);
        EXPECT_GT(car.speed, 110);
    }
}

TEST(Handling, EveryPresetAndDrivenAxlePulls) {
    using Preset = Kovra_Settings::BehaviorType;
    using Axle = Car::WheelType;
    for (const auto& [preset, axle] : {std::pair{Preset::Simulator, Axle::FWD},
                                       {Preset::Racing, Axle::AWD},
                                       {Preset::Drift, Axle::RWD},
                                       {Preset::Fun, Axle::BIASED},
                                       {Preset::Custom, Axle::RWD}}) {
        ProvingGround ground;
        // The preset is chosen before the spawn, while the driven axle is changed on the finished
        // car. Each preset is tried with one axle, not with every combination.
        Kovra_Settings::Instance().behaviorType = preset;
        Car& car = ground.SpawnReady();
        car._wheelTypeChoise = axle;
        ground.Drive({Key::Up}, 4);
        EXPECT_GT(car.LocalVelocity().z, 10) << static_cast<int>(preset);
    }
}

TEST(Handling, StatsComeFromTheRecordWithItsStars) {
    ProvingGround ground;
    GameData& content = ground.data.gameData;
    const struct {
        float speed, wheels, topSpeed, steering;
    } cases[] = {{220.5f, 200, 220, 18}, {221.5f, 350, 222, 26}};
    for (const auto& [speed, wheels, topSpeed, steering] : cases) {
        content.speed[0] = speed;
        content.wheels[0] = wheels;
        const Car& car = ground.Spawn();
        EXPECT_EQ(car.maxspeed, topSpeed);
        EXPECT_EQ(car.wheel, steering);
    }
    ground.Tune(0, 0, kMaxStars);
    // Full stars cut the burn by a quarter. A record of 300 would use 30 a second without stars
    // and 22.5 with them.
    EXPECT_FLOAT_EQ(ground.Spawn().NoSConsumption, content.nitro[0] / 10 * 0.75f);
}

TEST(Handling, TheSameKeysGiveTheSameRun) {
    const auto crashCourse = [] {
        ProvingGround ground;
        const Car& car = ground.SpawnReady(30);
        ground.Wall({0, 1, 90}, {400, 2, 1});
        for (const float x : {-8.0f, 8.0f}) {
            ground.SpawnOpponent({x, 0, -10}, ground.Route({}), 56).AIType = Kovra_AICarController::ChasePlayer;
        }
        ground.Drive({Key::Up}, 6);
        ground.Drive({Key::Down, Key::Left}, 4);
        return car.Owner().Position();
    };
    // The positions are compared without a tolerance. Anything random, tied to the clock or left
    // over from the first run would show up here, with the crash and the chasing cars magnifying
    // small differences.
    EXPECT_EQ(crashCourse(), crashCourse());
}

} // namespace
} // namespace ruvo::test
