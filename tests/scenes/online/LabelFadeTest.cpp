#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/Driving.h"
#include "game/gameplay/RacerData.h"
#include "game/world/CarsCanvas.h"
#include "scenes/online/LabelFade.h"

namespace ruvo::driving {
namespace {

using scenes::LabelFade;

struct Shown {
    LabelFade* fade;
    Vec3 seen; ///< where the name stands in the picture, and how far it is
};

std::vector<Shown> ShownLabels() {
    std::vector<Shown> labels;
    for (RacerData* racer : SpawnCar::ins()->racers) {
        CarsCanvas& label = *racer->canvas;
        if (!IsShown(label.canvas)) continue;
        labels.push_back(
            {label.canvas->Get<LabelFade>(), Camera::Main()->WorldToViewport(label.nameTxt->Owner().Position())});
    }
    return labels;
}

// On the grid the cars wait one behind another: each label that a nearer one stands over fades, the rest stay clear,
// and the stars keep what they tell through the fade.
TEST(LabelFade, TheNearerOfTwoLabelsOnTheGridReadsClearly) {
    Session game({.player = "{}"});
    EnterRace(game, GameModeType::league_race);
    WaitForGreenLight(game);
    ASSERT_TRUE(game.WaitUntil([] { return ShownLabels().size() >= 3; }, 3)); // at a computer driver's first check
    game.Wait(0.3);
    const std::vector<Shown> labels = ShownLabels();
    ASSERT_GE(labels.size(), 3u);

    int faded = 0;
    for (const Shown& label : labels) {
        bool overlapped = false;
        for (const Shown& nearer : labels) {
            overlapped |= nearer.seen.z < label.seen.z && std::abs(nearer.seen.x - label.seen.x) < 0.05f &&
                          std::abs(nearer.seen.y - label.seen.y) < 0.04f;
        }
        if (overlapped) {
            EXPECT_EQ(label.fade->Opacity(), LabelFade::kFaded);
        }
        faded += label.fade->Opacity() < 1;
    }
    EXPECT_GT(faded, 0) << "some cars stand in line on the grid";
    const auto nearest = std::min_element(labels.begin(), labels.end(),
                                          [](const Shown& a, const Shown& b) { return a.seen.z < b.seen.z; });
    EXPECT_EQ(nearest->fade->Opacity(), 1);

    // A faded label keeps its stars' colours under the fade, and shows them whole once it stands clear.
    LabelFade* behind = nullptr;
    for (const Shown& label : labels) {
        if (label.fade->Opacity() < 1) behind = label.fade;
    }
    ASSERT_NE(behind, nullptr);
    CarsCanvas& label = *behind->Owner().Parent()->Get<CarsCanvas>();
    label.SetStars(2);
    game.Wait(0.1);
    EXPECT_NEAR(label.stars[0]->color.a, LabelFade::kFaded, 0.01f);
    for (LabelFade* other : LabelFade::All()) {
        if (other != behind) other->Owner().SetActive(false);
    }
    game.Wait(1);
    EXPECT_EQ(behind->Opacity(), 1);
    EXPECT_EQ(label.stars[0]->color, Color(1, 0.92156863f, 0.015686275f, 1));
    EXPECT_EQ(label.stars[4]->color, Color(1, 1, 1, 0.5f));
}

} // namespace
} // namespace ruvo::driving
