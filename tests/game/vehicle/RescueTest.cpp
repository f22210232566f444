#include <gtest/gtest.h>

#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/gameplay/RacerData.h"
#include "game/gameplay/SpawnCar.h"
#include "game/vehicle/Kovra_Camera.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "game/vehicle/StuckRescue.h"
#include "game/world/FakeCar.h"
#include "game/world/LaneSearch.h"
#include "game/world/Traffic_CarSpawner.h"
#include "game/world/Traffic_Checkpoints.h"
#include "play/Shortcuts.h"

namespace ruvo {
namespace {

/// The city without traffic of its own, and the reset key.
class Rescue : public testing::Test {
protected:
    Rescue() {
        play::EnterFreeRide(game_);
        Traffic_CarSpawner::ins()->StopFind();
    }

    static Kovra_CarControllerV3& Car() { return *SpawnCar::PlayerController(); }
    static Object& Body() { return Car().Owner(); }
    void PressReset() { game_.Do("key R \n wait 0.1"); }

    /// A pool car that stands there, hit and frozen.
    static FakeCar& Standing(int poolIndex, Vec3 position, Quat rotation) {
        FakeCar& car = *Traffic_CarSpawner::ins()->cars[poolIndex];
        car.Initialize(1);
        car.Owner().SetPose(position, rotation);
        car.Owner().SetActive(true);
        car.distruct = true;
        return car;
    }

    /// The way along the lane at the nearest lane position.
    static Vec3 LaneHeading(Vec3 at) {
        const Traffic_Checkpoints& lane = *Traffic_Checkpoints::ins();
        int nearest = 0;
        for (int i = 0; i < lane.GetCheckpointsLenght(); ++i) {
            if (Distance(lane.GetCheckpoints(i, false), at) < Distance(lane.GetCheckpoints(nearest, false), at))
                nearest = i;
        }
        return Normalized(
            Flat(lane.GetCheckpoints(lane.Following(nearest, false), false) - lane.GetCheckpoints(nearest, false)));
    }

    play::Session game_{{.player = "{}"}};
};

TEST_F(Rescue, AResetKeyTappedWithinOneFrameStillCounts) {
    game_.Do("wait 1");
    const float before = Body().Position().y;
    Input::Get().SetKey(Key::R, true);
    Input::Get().SetKey(Key::R, false);
    game_.Do("wait 0.1");
    EXPECT_GT(Body().Position().y, before + 2); // lifted to be put down again
}

TEST_F(Rescue, TheResetFreesACarWedgedAgainstAKioskAndBetweenStandingTraffic) {
    const BoxCollider* kiosk = nullptr;
    for (const BoxCollider* box : Scenes::FindAll<BoxCollider>()) {
        if (!box->isTrigger && Distance(box->size, Vec3{4, 3.6f, 2.2f}) < 0.05f) kiosk = box;
    }
    ASSERT_TRUE(kiosk);
    // Nose first into its long side from the road, with a car standing on either side and one behind.
    const Object& stand = kiosk->Owner();
    const Vec3 front = stand.Position() + stand.Forward() * 3.4f;
    play::PutCar(Flat(front) + kUp * (stand.Position().y - kiosk->size.y / 2 + 0.3f), stand.Euler().y + 180);
    const Quat along = Body().Rotation();
    Standing(0, Body().Position() - Body().Right() * 2.6f - kUp * 0.3f, along);
    Standing(1, Body().Position() + Body().Right() * 2.6f - kUp * 0.3f, along);
    Standing(2, Body().Position() - Body().Forward() * 5.2f - kUp * 0.3f, along);
    game_.Do("key Up down \n wait 2.5 \n key Up up");
    const Vec3 trapped = Body().Position();
    EXPECT_LT(Length(Car().RB()->Velocity()), 1);
    ASSERT_TRUE(StuckRescue::Pinned(Body()));

    PressReset();
    game_.Wait(1.5);
    EXPECT_GT(Distance(Body().Position(), trapped), 3);
    EXPECT_FALSE(StuckRescue::Pinned(Body()));
    EXPECT_GT(Dot(Body().Forward(), LaneHeading(Body().Position())), 0.97f);
    EXPECT_GT(Body().Up().y, 0.97f);
    EXPECT_TRUE(Car().isGrounded);
    const Object& camera = SpawnCar::ins()->cam->Owner();
    EXPECT_GT(Dot(Flat(camera.Forward()), Body().Forward()), 0.9f) << "the view is behind the car at once";
    EXPECT_FALSE(Physics::Linecast(camera.Position(), Body().Position() + kUp, Layers::kCarsMask, &Body()));
    game_.Do("key Up down \n wait 2.5 \n key Up up");
    EXPECT_GT(Distance(Body().Position(), trapped), 12) << "it drives off";
}

TEST_F(Rescue, TheResetFreesACarStoppedByAThinPostWhereverItMeetsIt) {
    // The lamp post nearest an avenue, met from the road, along the pavement both ways and aslant; and a tree on a
    // pavement a car's width from a block wall, met by a car that squeezes in between.
    const BoxCollider* post = nullptr;
    for (const BoxCollider* box : Scenes::FindAll<BoxCollider>()) {
        const Vec3 at = box->Owner().Position();
        if (!box->isTrigger && Distance(box->size, Vec3{0.3f, 4, 0.3f}) < 0.05f &&
            (!post || Distance(at, {-640, 0, 240}) < Distance(post->Owner().Position(), {-640, 0, 240})))
            post = box;
    }
    ASSERT_TRUE(post);
    const Object& lamp = post->Owner();
    const Vec3 foot = Flat(lamp.Position());
    struct Approach {
        const char* what;
        Vec3 from;
        float yaw;
    };
    const float yaw = lamp.Euler().y;
    const Approach approaches[] = {
        {"the lamp post from the road", foot + lamp.Forward() * 5, yaw + 180},
        {"the lamp post along the pavement", foot - lamp.Right() * 6, yaw + 90},
        {"the lamp post along the pavement the other way", foot + lamp.Right() * 6, yaw - 90},
        {"the lamp post aslant", foot + (lamp.Forward() - lamp.Right()) * 4, yaw + 135},
        {"the tree by the wall, heading south", {-788, 0, -349}, 190},
        {"the tree by the wall, heading north", {-787, 0, -364}, 340},
    };
    for (const Approach& approach : approaches) {
        SCOPED_TRACE(approach.what);
        play::PutCar(approach.from + kUp * 0.3f, approach.yaw);
        // Foot down all the while, as a player who does not see why the car does not go.
        game_.Do("key Up down \n wait 3");
        const Vec3 trapped = Body().Position();
        ASSERT_LT(Car().speed, 2) << "it stopped";
        EXPECT_TRUE(StuckRescue::Pinned(Body()));
        PressReset();
        game_.Wait(2);
        EXPECT_GT(Distance(Body().Position(), trapped), 3);
        game_.Do("key Up up \n wait 7");
    }
}

TEST_F(Rescue, TheFirstResetFreesACarThatStoodWithTheGasDownWhateverHeldIt) {
    // A step of ground, which the body's box does not count as holding it, as it does not count a prop wedged
    // under the car: the car stands at 0 km/h on full gas all the same.
    play::PutCar({-640, 0.2f, 240}, 0);
    Object& step = Object::Make("Step");
    step.SetLayer(Layers::kGround);
    step.SetPosition(Body().Position() + Body().Forward() * 8 + kUp * 0.6f);
    step.Add<BoxCollider>(Vec3{8, 1.2f, 2});
    game_.Do("key Up down \n wait 4");
    const Vec3 trapped = Body().Position();
    ASSERT_LT(Car().speed, 2) << "it stopped";
    ASSERT_FALSE(StuckRescue::Pinned(Body()));
    EXPECT_GT(Body().Get<StuckRescue>()->Stalled(), StuckRescue::kStalledSeconds);

    game_.Do("key Up up \n key R \n wait 2");
    EXPECT_GT(Distance(Body().Position(), trapped), 3) << "at the first press";
    EXPECT_LT(Body().Get<StuckRescue>()->Stalled(), StuckRescue::kStalledSeconds);
    game_.Do("key Up down \n wait 2.5 \n key Up up");
    EXPECT_GT(Distance(Body().Position(), trapped), 12) << "it drives off";
}

TEST_F(Rescue, NoCarRunsIntoTheAwningsThatTheCameraKeepsOutOf) {
    for (int layer : {Layers::kCurrentCar, Layers::kFakeCar, Layers::kOpponent, Layers::kAssetProbs})
        EXPECT_FALSE(Physics::LayersCollide(Layers::kOverhangs, layer)) << layer;
}

TEST_F(Rescue, OnOpenRoadTheResetDoesWhatItAlwaysDidAndASecondPressInPlaceFreesTheCar) {
    play::PutCar({-640, 0.2f, 240}, 0);
    game_.Wait(1);
    const Vec3 standing = Body().Position();
    PressReset();
    EXPECT_NEAR(Body().Position().y, standing.y + 3, 0.3f) << "lifted 3 m where it stood";
    EXPECT_LT(Length(Flat(Body().Position() - standing)), 0.2f);
    game_.Wait(2);
    EXPECT_LT(Length(Flat(Body().Position() - standing)), 0.5f) << "not pinned, so it stays";

    // The player asks again at once: whatever holds the car, the reset has not helped.
    PressReset();
    EXPECT_GT(Length(Flat(Body().Position() - standing)), 2);
    EXPECT_FALSE(StuckRescue::Pinned(Body()));
}

TEST_F(Rescue, AFreePlaceIsNeverInsideACarOrASolid) {
    // A row of standing cars along the lane round the player: the nearest free place lies past them.
    play::PutCar({-635, 0.2f, 240}, 0);
    const Quat along = Body().Rotation();
    for (int i = 0; i < 8; ++i) Standing(i, {-635, 0, 232 + 6.5f * static_cast<float>(i)}, along);
    const std::optional<StuckRescue::Spot> spot = StuckRescue::FreePlace(Body());
    ASSERT_TRUE(spot);
    for (int i = 0; i < 8; ++i) {
        EXPECT_GT(Distance(Flat(spot->position), Flat(Traffic_CarSpawner::ins()->cars[i]->Owner().Position())), 4);
    }
    Body().SetPose(spot->position, spot->rotation);
    EXPECT_FALSE(StuckRescue::Pinned(Body()));
    EXPECT_FALSE(Physics::Raycast(spot->position + kUp, spot->rotation * kForward, 30, Layers::kCarsMask, &Body()))
        << "it faces the row it was held by";
}

TEST_F(Rescue, TheWayOutDoesNotFaceTheQueueThatHeldTheCar) {
    // Nose to tail behind four cars standing in the lane: the nearest clear lane points lie behind it, facing them.
    const Traffic_Checkpoints& lane = *Traffic_Checkpoints::ins();
    int nearest = 0;
    for (int i = 0; i < lane.GetCheckpointsLenght(); ++i) {
        if (Distance(lane.GetCheckpoints(i, false), {-640, 0, 240}) <
            Distance(lane.GetCheckpoints(nearest, false), {-640, 0, 240}))
            nearest = i;
    }
    const Vec3 at = Flat(lane.GetCheckpoints(nearest, false)), heading = LaneHeading(at);
    play::PutCar(at + kUp * 0.3f, std::atan2(heading.x, heading.z) * kRadToDeg);
    const Quat along = Body().Rotation();
    for (int i = 0; i < 4; ++i) Standing(i, at + heading * (5.2f + 6 * static_cast<float>(i)), along);
    // And the other way a jam alongside, out of reach.
    const Vec3 across = Cross(kUp, heading);
    for (int i = 0; i < 12; ++i) {
        Standing(4 + i, at - across * 10 + heading * (-36 + 6 * static_cast<float>(i)),
                 along * Quat::FromEuler(0, 180, 0));
    }
    game_.Wait(0.5);
    const std::optional<StuckRescue::Spot> spot = StuckRescue::FreePlace(Body());
    ASSERT_TRUE(spot);
    Body().SetPose(spot->position, spot->rotation);
    EXPECT_FALSE(StuckRescue::Pinned(Body()));
    EXPECT_FALSE(Physics::Raycast(spot->position + kUp, spot->rotation * kForward, 30, Layers::kCarsMask, &Body()))
        << "it faces the queue";
}

TEST(RaceRescue, InARaceTheWayOutIsOnTheRouteFacingAlongIt) {
    play::Session game({.player = "{}"});
    play::EnterRace(game, GameModeType::league_race, {.mapId = 1, .lap = 9});
    play::WaitForGreenLight(game);
    Object& car = SpawnCar::PlayerController()->Owner();
    const RacerData& racer = *car.Get<RacerData>();
    ASSERT_GT(racer.cpAllPos.size(), 2u);
    // Off the route, across it, among the walls.
    car.SetPose(car.Position() + car.Right() * 30 + kUp * 0.3f, car.Rotation() * Quat::FromEuler(0, 90, 0));
    const std::optional<StuckRescue::Spot> spot = StuckRescue::FreePlace(car);
    ASSERT_TRUE(spot);
    float nearest = 1e9f;
    Vec3 way;
    for (std::size_t i = 0; i < racer.cpAllPos.size(); ++i) {
        const Vec3 from = racer.cpAllPos[i], to = racer.cpAllPos[(i + 1) % racer.cpAllPos.size()];
        const float along = Clamp01(Dot(spot->position - from, to - from) / LengthSquared(to - from));
        const float off = Length(Flat(spot->position - Lerp(from, to, along)));
        if (off < nearest) {
            nearest = off;
            way = Normalized(Flat(to - from));
        }
    }
    EXPECT_LT(nearest, 4) << "on the route";
    EXPECT_GT(Dot(spot->rotation * kForward, way), 0.95f);
    EXPECT_LT(Distance(spot->position, car.Position()), 60);
}

} // namespace
} // namespace ruvo
