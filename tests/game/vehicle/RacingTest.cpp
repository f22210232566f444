/*
 * Plays whole sessions of the game and checks how cars race, fly, look and settle. Most tests
 * start a session from a saved player written as JSON, enter a race or free ride, act through
 * taps, keys or pad buttons, and then read the live objects. The singletons belong to the running
 * scene, so they are looked up after the scene has been entered. The garage test stays in the menu
 * and builds its own car on a platform.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/RacerData.h"
#include "game/vehicle/CarPlate.h"
#include "game/vehicle/Kovra_WheelCollider.h"
#include "game/vehicle/ProvingGround.h"
#include "game/vehicle/SetCarDetails.h"
#include "play/Shortcuts.h"
#include "scenes/cars/CarTemplate.h"

namespace ruvo::test {
namespace {

/// Counts the times that its car runs into a wall; a scrape along one is not counted.
struct WallHits final : Component {
    int count = 0;

    void OnContactBegin(const Contact& contact) override {
        if (contact.Tag() == Tags::kOpponent || contact.Tag() == Tags::kCurrentCar || contact.points.empty()) return;
        // Only the speed straight into the surface counts. At 20 m/s, meeting a wall at 5 degrees
        // gives about 1.7 and is a scrape, while 20 degrees gives about 6.8 and adds one.
        count += std::abs(Dot(contact.points.front().normal, contact.relativeVelocity)) > 3;
    }
};

class EveryTrack : public testing::TestWithParam<int> {};

TEST_P(EveryTrack, TheSlowestAndTheFastestComputerDriversLapItUnaided) {
    play::Session game({.player = "{}"});
    play::EnterRace(game, GameModeType::league_race, {.mapId = GetParam(), .lap = 9});
    play::WaitForGreenLight(game);

    const auto& rivals = SpawnCar::ins()->opponentsController;
    const struct { int model, league; } field[] = {{0, 0}, {15, 2}, {56, 5}, {56, 13}};
    ASSERT_EQ(rivals.size(), std::size(field));
    for (std::size_t i = 0; i < rivals.size(); ++i) {
        // The league is one value for the whole game, so it is set again before each rival's stats
        // are worked out.
        GameManager::ins()->League_MyLeague = field[i].league;
        rivals[i]->AI_IniteStats(field[i].model, 3, false);
    }

    // A car put back on its route, or brought back from a fall, jumps further in a frame than any car can drive.
    constexpr float kJump = 8; // metres
    std::vector<Vec3> last;
    // Start positions are stored first, so the first check has something to measure from.
    for (const Car* rival : rivals) last.push_back(rival->Owner().Position());
    int putBack = 0;
    const auto allHaveLapped = [&] {
        bool lapped = true;
        for (std::size_t i = 0; i < rivals.size(); ++i) {
            const Vec3 now = rivals[i]->Owner().Position();
            // A rival that has finished its first lap is no longer watched, so later jumps do not
            // count against it.
            if (rivals[i]->Owner().Get<RacerData>()->curLap > 1) continue;
            lapped = false;
            // The exchange stores the new position and hands back the old one, so each jump is
            // counted once. The loop has no early exit, which keeps the positions of all
            // unfinished rivals up to date.
            putBack += Distance(now, std::exchange(last[i], now)) > kJump;
        }
        return lapped;
    };
    EXPECT_TRUE(game.WaitUntil(allHaveLapped, 170));
    EXPECT_LE(putBack, 1) << "at most one of the four is put back";
}

// The end of the range is left out, so this runs maps 0 to 11.
INSTANTIATE_TEST_SUITE_P(Racing, EveryTrack, testing::Range(0, 12));

TEST(Racing, ComputerDriversOfTheFastestClassKeepOffTheWalls) {
    play::Session game({.player = R"({"curCar": 52, "cars": {"52": {"car": 1}}})"});
    play::EnterRace(game, GameModeType::league_race, {.mapId = 1, .lap = 9});
    play::WaitForGreenLight(game);
    play::PutCar({}, 0);
    GameManager::ins()->League_MyLeague = 6;
    Car& rival = *SpawnCar::ins()->opponentsController.front();
    rival.AI_IniteStats(rival.id, 3, false);
    // Guards the premise: a slower car could keep off the walls without proving anything about the
    // fastest class.
    ASSERT_GT(rival.maxspeed, 440);

    const WallHits& hits = rival.Owner().Add<WallHits>();
    EXPECT_TRUE(game.WaitUntil([&] { return rival.Owner().Get<RacerData>()->curLap > 1; }, 60));
    EXPECT_LE(hits.count, 1);
}

TEST(Racing, TheFlyButtonTakesOffTheStickClimbsAndTheWheelComesBackWithTheLanding) {
    play::Session game({.player = R"({"cars": {"4": {"fly": true}}, "prefs": {"Controller": 1}})"});
    play::EnterFreeRide(game);
    const Car& car = *SpawnCar::PlayerController();
    game.Do("wait 1 \n tap FlyButton \n wait 0.2");
    EXPECT_FALSE(game.CanTap("SteeringWheel"));
    // Only y changes, so the stick gets no sideways push.
    game.Drag({0.125f, 0.75f}, {0.125f, 0.65f}, 2);
    EXPECT_GT(car.Owner().Position().y, 10);

    game.Do("tap FlyButton \n wait 6");
    EXPECT_TRUE(car.isGrounded);
    EXPECT_TRUE(game.CanTap("SteeringWheel"));
}

TEST(Racing, EachGamepadButtonActsOnceWithFourOpponentsAbout) {
    play::Session game({.player = R"({"prefs": {"ControllerType": 1}})"});
    play::EnterRace(game, GameModeType::league_race);
    play::WaitForGreenLight(game);
    Input::Get().SetPadConnected(true);
    const auto press = [&game](PadButton button) {
        // The wait after each change lets the game see the press and the release in separate
        // frames.
        for (const bool down : {true, false}) {
            Input::Get().SetButton(button, down);
            game.Wait(0.4);
        }
    };
    // Both actions are toggles, so a button that acted twice would end where it began and fail
    // here. The second West press comes while the game is still paused from the first round.
    for (const bool on : {true, false}) {
        press(PadButton::West);
        EXPECT_EQ(SpawnCar::PlayerController()->onDrift, on);
        press(PadButton::Start);
        EXPECT_EQ(game.CanTap("PauseResume"), on);
    }
}

TEST(Racing, TheGarageLookShowsInTheRace) {
    play::Session game({.player = R"({"curCar": 4, "cars": {"4": {"car": 1, "carsColors": 14, "plate": "fast one",
        "rings": {"selected": 7}, "paterns": {"selected": 3, "color": 5, "con": true}}}})"});
    play::EnterRace(game, GameModeType::league_race);

    SetCarDetails& look = *SpawnCar::ins()->carDetail;
    const Material& paint = *look.bodyMesh->SharedMaterial();
    EXPECT_EQ(paint.GetColor(), DH::CommonColors(14));
    EXPECT_TRUE(paint.GetTexture("_DiffuseTex"));
    EXPECT_EQ(paint.GetColor("_DiffuseColor"), DH::CommonColors(5));
    // Index 7 is the ring selected in the saved player above, and it must show in every list of
    // rims.
    for (const ObjectList* rims : look.Rings()) EXPECT_TRUE(IsShown((*rims)[7]));
    EXPECT_EQ(look.plate->back->text, "FAST ONE");
}

TEST(Racing, TheChosenViewOutlastsARestart) {
    play::Session game({.player = "{}"});
    play::EnterFreeRide(game);
    game.Do("tap CameraButton \n key C \n wait 0.1 \n tap CameraButton \n restart");
    play::EnterFreeRide(game);
    // The camera is looked up again after the restart, so this reads the new scene's mode and not
    // a leftover object.
    EXPECT_EQ(SpawnCar::ins()->cam->cameraMode, Kovra_Camera::CameraMode::FPS);
    EXPECT_TRUE(SpawnCar::ins()->cam->Owner().IsUnder(*SpawnCar::ins()->currentCar));
    game.Do("tap HudPause \n wait 1 \n tap PauseMainMenu \n wait menu");
}

TEST(GarageCar, SettlesOnItsSpringsInSilenceAndPreviewsFlight) {
    play::Session game({.player = "{}"});
    game.WaitForMenu();
    const Vec3 stand{50, 0, 0};
    // The box is 2 high with its centre 1 below the stand, so its top lies exactly at y = 0.
    ProvingGround::Wall(stand - kUp, {8, 2, 8});
    Object& object = scenes::CarTemplate(30).Make();
    Car& car = *object.Get<Car>();
    object.SetPose(stand + kUp * 0.05f, Quat::FromEuler(0, 35, 0));
    car.IniteStats();
    object.SetActive(true);

    // Pairs of spring travel and the body height it should settle at. Cutting travel by 0.25
    // lowers the body by 0.125, half as much.
    for (const auto& [travel, height] : {std::pair{0.3, 0.075f}, {0.05, -0.05f}}) {
        car.SetSuspension({travel, travel, 6, 6});
        game.Wait(2);
        EXPECT_LT(Distance(object.Position(), stand + kUp * height), 0.003f);
        // The platform top is at y = 0, so a wheel resting on it has its centre one radius up,
        // whatever the travel.
        EXPECT_NEAR(car.RearLeftWheelTransform->Position().y, car.RearLeftWheelCollider->wheelCollider->radius, 0.003f);
    }
    EXPECT_FALSE(car.engineRunning || car.engineSoundOn);

    // Measures the angle between the wheel's axle and the car's own sideways axis, so the car's 35
    // degree turn does not affect it. Flight mode brings it to 90, and the way back restores 6.
    const auto lean = [&] { return AngleBetween(car.RearLeftWheelTransform->Right(), object.Right()); };
    car.CarToFly_Menu();
    game.Wait(0.5);
    EXPECT_NEAR(lean(), 90, 0.1f);
    car.FlyToCar_Menu();
    game.Wait(0.5);
    EXPECT_NEAR(lean(), 6, 0.1f);
}

} // namespace
} // namespace ruvo::test
