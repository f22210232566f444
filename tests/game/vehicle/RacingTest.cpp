#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/RacerData.h"
#include "game/vehicle/CarPlate.h"
#include "game/vehicle/ProvingGround.h"
#include "game/vehicle/SetCarDetails.h"
#include "play/Shortcuts.h"

namespace ruvo::test {
namespace {

class EveryTrack : public testing::TestWithParam<int> {};

TEST_P(EveryTrack, TheSlowestAndTheFastestComputerDriversLapItUnaided) {
    play::Session game({.player = "{}"});
    play::EnterRace(game, GameModeType::league_race, {.mapId = GetParam(), .lap = 9});
    play::WaitForGreenLight(game);

    const auto& rivals = SpawnCar::ins()->opponentsController;
    const struct {
        int model, league;
    } field[] = {{0, 0}, {15, 2}, {56, 5}, {56, 13}};
    ASSERT_EQ(rivals.size(), std::size(field));
    for (std::size_t i = 0; i < rivals.size(); ++i) {
        GameManager::ins()->League_MyLeague = field[i].league;
        rivals[i]->AI_IniteStats(field[i].model, 3, false);
    }

    int stuckFrames = 0;
    const auto allHaveLapped = [&] {
        bool lapped = true;
        for (const Car* rival : rivals) {
            if (rival->Owner().Get<RacerData>()->curLap > 1) continue;
            lapped = false;
            stuckFrames += rival->controller_ai->resetTime > 2.97f;
        }
        return lapped;
    };
    EXPECT_TRUE(game.WaitUntil(allHaveLapped, 170));
    EXPECT_LE(stuckFrames, 2) << "at most one of the four is put back";
}

INSTANTIATE_TEST_SUITE_P(Racing, EveryTrack, testing::Range(0, 12));

TEST(Racing, TheGarageLookShowsInTheRace) {
    play::Session game({.player = R"({"curCar": 4, "cars": {"4": {"car": 1, "carsColors": 14, "plate": "fast one",
        "rings": {"selected": 7}, "paterns": {"selected": 3, "color": 5, "con": true}}}})"});
    play::EnterRace(game, GameModeType::league_race);

    const SetCarDetails& look = *SpawnCar::ins()->carDetail;
    const Material& paint = *look.bodyMesh->SharedMaterial();
    EXPECT_EQ(paint.GetColor(), DH::CommonColors(14));
    EXPECT_TRUE(paint.GetTexture("_DiffuseTex"));
    EXPECT_EQ(paint.GetColor("_DiffuseColor"), DH::CommonColors(5));
    for (const ObjectList* rims : look.Rings()) EXPECT_TRUE(IsShown((*rims)[7]));
    EXPECT_EQ(look.plate->back->text, "FAST ONE");
}

TEST(Racing, TheChosenViewOutlastsARestart) {
    play::Session game({.player = "{}"});
    play::EnterFreeRide(game);
    game.Do("tap CameraButton \n key C \n wait 0.1 \n tap CameraButton \n restart");
    play::EnterFreeRide(game);
    EXPECT_EQ(SpawnCar::ins()->cam->cameraMode, Kovra_Camera::CameraMode::FPS);
    EXPECT_TRUE(SpawnCar::ins()->cam->Owner().IsUnder(*SpawnCar::ins()->currentCar));
    game.Do("tap HudPause \n wait 1 \n tap PauseMainMenu \n wait menu");
}

} // namespace
} // namespace ruvo::test
