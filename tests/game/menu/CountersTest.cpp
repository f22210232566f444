/*
 * Checks the menu's small parts: rolling counters, the confirm dialog, badges, the letterbox, a
 * timer and the loading screen. The first two run in the whole menu through the fixture, while the
 * others build a bare object in a Run and move its clock by hand. Waits are chosen to fall just
 * before and just after a deadline, so changing one duration means adding up those around it.
 */
#include "MenuTest.h"
#include "engine/core/Run.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/menu/AH.h"
#include "game/menu/CA.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/ResourceHandler.h"
#include "game/menu/SmallComponents.h"

namespace ruvo {
namespace {

using TopBar = MenuTest;

TEST_F(TopBar, ACounterRollsForASecondAndShowsTheDifferenceForTwoEvenInAPause) {
    Start();
    Time::SetScale(0);
    DH::ins()->ChangeCoins(-7142);
    game->Wait(0.1);
    EXPECT_FALSE(Sees("30,000") || Sees("22,858"));
    // The roll is over at 1.05 s, showing 30,000 - 7,142. The difference is still there at 1.85 s
    // and gone at 2.15 s, all with the time scale at 0.
    Do("wait 0.95 \n expect 22,858 \n wait 0.8 \n expect \"- 7,142\" \n wait 0.3 \n absent \"- 7,142\"");

    DH::ins()->ChangeGems(0);
    Do("absent \"+ 0\" \n absent \"- 0\"");
    DH::ins()->ChangeGems(1500);
    Do("expect \"+ 1,500\"");
}

TEST_F(TopBar, TheConfirmDialogOffersTenTimesOnlyForANumber) {
    Start();
    CA& dialog = *CA::ins();
    dialog.OpenPanel(CA::kVipNotice, "Sure?", "150", true, CA::kCoinIcon, true);
    EXPECT_TRUE(Sees("1500"));
    EXPECT_TRUE(IsShown(dialog.icons[1]) && !IsShown(dialog.icons[0]));
    // The last argument is true as before, yet a label that is no number cannot be multiplied, so
    // the button for ten stays away.
    dialog.OpenPanel(CA::kVipNotice, "Sure?", "LETS GO", false, CA::kNoIcon, true);
    EXPECT_FALSE(game->CanTap("ConfirmTen") || game->CanTap("ConfirmCancel"));
    Do("tap ConfirmOk \n absent Sure?");

    dialog.OpenPanel(CA::kChest, "Sure?", "150", true, CA::kGemIcon, false);
    ChangeScene::ins()->Change(0);
    Do("wait 0.1 \n absent Sure?");
}

TEST(Badges, FlagsStayWithinOneAndCountsMayGoBelowZero) {
    ruvo::Run run;
    auto& badges = Object::Make("Badges").Add<AH>();
    Object& mark = Object::Make("Mark", nullptr, false);
    badges.alerts[AH::kShop] = badges.alerts[AH::kFreeCoin] = mark;
    // The flag goes 1, 1, 0 because a second raise adds nothing. The shop count further down goes
    // 1, 2, 1 and keeps the mark lit.
    for (const int step : {1, 1, -1}) badges.Shop_FreeCoin(step);
    EXPECT_FALSE(mark.ActiveSelf());
    // The count must really reach -1 here; stopping at 0 would leave 1 after the second step and
    // light the mark.
    for (const int step : {-1, 1}) badges.Shop(step);
    EXPECT_FALSE(mark.ActiveSelf());
    for (const int step : {1, 1, -1}) badges.Shop(step);
    EXPECT_TRUE(mark.ActiveSelf());
}

TEST(SmallComponents, TheLetterboxAndTheTimer) {
    ruvo::Run run;
    Screen::Get() = {800, 600};
    Object& object = Object::Make("Camera");
    const Camera& camera = object.Add<Camera>();
    object.Add<CameraResolution>();
    object.Add<DeactiveTimer>(1.0f);
    run.Advance(0.8);
    // A 4:3 screen holding a 16:9 picture uses (4/3) / (16/9) = 0.75 of its height, with half of
    // the remaining 0.25 below it.
    EXPECT_NEAR(camera.viewport.height, 0.75f, 1e-5f);
    EXPECT_NEAR(camera.viewport.y, 0.125f, 1e-5f);

    // Switching the object off and on starts the timer again: it outlives 0.8 + 0.8 s in total and
    // goes 1.1 s after the restart.
    object.SetActive(false);
    object.SetActive(true);
    run.Advance(0.8);
    EXPECT_TRUE(object.ActiveSelf());
    run.Advance(0.3);
    EXPECT_FALSE(object.ActiveSelf());
}

TEST(LoadingScreen, RunsWithoutTipsOrPictures) {
    ruvo::Run run;
    auto& loading = Object::Make("Loading").Add<LoadingScreen>();
    bool ready = false;
    loading.StartRace([&ready](bool) { ready = true; });
    run.Advance(3);
    EXPECT_TRUE(ready);
    EXPECT_EQ(loading.Tips(), "");
}

} // namespace
} // namespace ruvo
