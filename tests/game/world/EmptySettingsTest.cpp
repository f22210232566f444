/*
 * Runs world components whose lists were left empty, then puts a car exactly on its only lane
 * point, and expects the frames to go by without effect or bad numbers. The first second covers
 * start-up with nothing set; the second one covers use.
 */
#include <gtest/gtest.h>

#include "engine/core/Run.h"
#include "game/world/BillboardHandler.h"
#include "game/world/Communicate.h"
#include "game/world/DayNightCycle.h"
#include "game/world/FakeCar.h"
#include "game/world/LightingHandler.h"
#include "game/world/Traffic_CarSpawner.h"
#include "game/world/Traffic_Checkpoints.h"

namespace ruvo {
namespace {

/// A scene whose author left every list empty, and a traffic car parked on the only lane point.
TEST(EmptySettings, LeaveTheWorldRunning) {
    ruvo::Run run;
    auto& lane = Object::Make("Lane").Add<Traffic_Checkpoints>();
    Object& player = Object::Make("Player");

    // Created inactive so that isStart is set before the component first wakes.
    Object& spawnerObject = Object::Make("Traffic", nullptr, false);
    auto& spawner = spawnerObject.Add<Traffic_CarSpawner>();
    spawner.isStart = true;
    spawnerObject.SetActive(true);
    spawner.Initialize(&player);

    auto& car = Object::Make("Car").Add<FakeCar>();
    car.Initialize(3);
    Object::Make("Billboard").Add<BillboardHandler>();
    auto& cycle = Object::Make("Cycle").Add<DayNightCycle>();
    auto& sky = Object::Make("Sky").Add<LightingHandler>();
    Object::Make("Talk").Add<Communicate>().msgs = {{.type = CommunicateType::hi, .en = {"Hi"}, .fa = {"سلام"}}};
    run.Advance(1);

    // One lane point, with the car right on it: no way to head.
    lane.cps = {Object::Make("Point")};
    car.index = 0;
    car.rotationSpeed = 5;
    // The way to the point has length zero and gives no direction. The yaw of 30 has to survive a
    // second of turning at speed 5.
    car.Owner().SetPose(lane.GetCheckpoints(0, false), Quat::FromEuler(0, 30, 0));
    sky.SetWeather(Weather::thunder);
    Communicate_Helper().Do(static_cast<int>(CommunicateType::hi));
    run.Advance(1);

    EXPECT_TRUE(spawner.carsList.empty());
    EXPECT_NEAR(car.Owner().Euler().y, 30, 0.01f);
    EXPECT_EQ(cycle.time, cycle.startTime);
    EXPECT_EQ(Communicate::Message(CommunicateType::hi, 0), "Hi");
    // An index past the single text, and below a type without an entry, both give an empty string.
    EXPECT_EQ(Communicate::Message(CommunicateType::hi, 9), "");
    EXPECT_EQ(Communicate::Message(CommunicateType::surprise, 0), "");
}

} // namespace
} // namespace ruvo
