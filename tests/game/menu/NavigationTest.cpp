/*
 * Moves between the menu's panels with taps, the escape key and direct calls to PanelsHandler, and
 * checks after each move which panel is current and which controls can be reached. Both checks
 * matter, because pages such as the ranking can cover a panel without becoming the current one.
 * Tests that depend on tutorial progress or distance start from a player record written for them.
 */
#include "MenuTest.h"
#include "engine/core/Run.h"
#include "engine/ui/Text.h"
#include "game/menu/KM.h"
#include "game/menu/Leaderboard.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/RIH.h"
#include "game/menu/TutorialHandler.h"
#include "game/playerdata/CF.h"
#include "play/Shortcuts.h"

namespace ruvo {
namespace {

using namespace MenuPanel;
using Navigation = MenuTest;

TEST_F(Navigation, EscapeLeadsBackToTheMainMenuAndThenAsksToQuit) {
    struct Way {
        std::vector<int> there, back;
    };
    // Each way lists the panels opened in order and then the panel expected after every single
    // Escape. Garage, Tuning, Shop takes three, while a shop opened from the settings or the
    // inventory returns straight to the main menu.
    const Way ways[] = {
        {{Garage, Customize}, {Garage, Main}},
        {{Garage, Tuning, Shop}, {Tuning, Garage, Main}},
        {{Garage, Customize, FreeView}, {Customize, Garage, Main}},
        {{Modes, Shop}, {Modes, Main}},
        {{Settings, Shop}, {Main}},
        {{MenuPanel::Inventory, Shop}, {Main}},
    };
    Start();
    for (const Way& way : ways) {
        for (const int id : way.there) PanelsHandler::ins()->Do(id);
        for (const int id : way.back) {
            Escape();
            ASSERT_EQ(Panel(), id) << "on the way back from " << way.there.back();
        }
        game->Wait(1);
        EXPECT_TRUE(game->CanTap("Settings") && game->CanTap("Play") && game->CanTap("TopBarCoins"));
        EXPECT_FALSE(game->CanTap("Back"));
    }
    // The first question is answered with no, so the second Escape has to ask again, and only the
    // yes may request the quit.
    Escape();
    Do("tap QuitNo");
    Escape();
    EXPECT_FALSE(ruvo::Run::QuitRequested());
    Do("tap QuitYes");
    EXPECT_TRUE(ruvo::Run::QuitRequested());
}

TEST_F(Navigation, EscapeClosesWhatCoversTheMainMenuBeforeItAsksToQuit) {
    Start();
    for (const char* entry :
         {"Ranking", "LeagueRewards", "Avatar", "Nickname", "DailyRewards", "SeasonPass", "LuckyWheel"}) {
        game->Tap(entry);
        game->Wait(1);
        // Play being out of reach proves that the page really opened; otherwise the Escape after
        // it would test nothing.
        ASSERT_FALSE(game->CanTap("Play")) << entry;
        Escape();
        ASSERT_TRUE(game->CanTap("Play")) << entry;
    }
}

TEST_F(Navigation, TheDistanceDrivenTakesTheDigitsOfTheLanguage) {
    // U+066B is the Arabic decimal separator. The digits in the text are Latin in both editions,
    // and keepDigits tells whether they are to stay so.
    for (const auto& [edition, shown] : {std::pair{"googleplay", "12.50KM"}, {"cafe", "12\u066b50KM"}}) {
        Start(R"({"km": 12.5})", edition);
        const ui::Text& distance = *KM::ins()->kmText;
        EXPECT_EQ(distance.text, shown);
        EXPECT_EQ(distance.keepDigits, edition == std::string_view("googleplay")) << "Persian digits in Persian";
    }
}

TEST_F(Navigation, TheTopBarOpensTheShopInFrontOfEveryPage) {
    Start("{}", "cafe");
    for (const char* entry : {"Ranking", "LeagueRewards", "DailyRewards", "SeasonPass", "LuckyWheel", "WeeklyDraw",
                              "FestivalGifts", "Cards", "Settings"}) {
        game->Tap(entry);
        Do("wait 1 \n tap TopBarGems \n wait 1");
        ASSERT_TRUE(game->CanTap("GoldPack0")) << entry;
        Escape();
        // Closing the shop may uncover the page it was opened from, which needs an Escape of its
        // own. The check avoids a spare one, which on the main menu would bring up the quit
        // question.
        if (!game->CanTap("Play")) Escape();
        game->Wait(1);
    }
}

TEST_F(Navigation, EscapeClosesWhatCoversTheLeaguePanelButNotThePanel) {
    Start(R"({"km": 100})");
    Do("tap Play \n wait 1 \n tap ModeLeague \n wait 3");
    // The ranking is opened directly over the league panel. The second Escape is one more than it
    // takes to close it, and the league panel must withstand it.
    Leaderboard::ins()->OpenPanel();
    game->Wait(1);
    ASSERT_FALSE(game->CanTap("LeagueStart"));
    Escape();
    Escape();
    EXPECT_TRUE(game->CanTap("LeagueStart"));
    EXPECT_EQ(Panel(), Modes);
}

TEST_F(Navigation, SettingsOpenOnlyFromTheMainMenu) {
    Start();
    Do("tap Garage \n wait 1");
    // The request is made directly, without a button, so it is the handler itself that must refuse
    // it while the garage is open.
    PanelsHandler::ins()->Do(Settings);
    EXPECT_EQ(Panel(), Garage);
    Do("tap Back \n wait 1 \n tap Settings");
    EXPECT_EQ(Panel(), Settings);
}

TEST_F(Navigation, ALoadedAccountWithoutACarIsNotTrapped) {
    // Without a car the way back must still lead to the main menu.
    Start(R"({"boughtCar": false})");
    Do("tap Settings");
    Escape();
    EXPECT_EQ(Panel(), Main);
}

TEST_F(Navigation, TheTourKeepsThePlayerInTheGarageWithTheShopAndTheNameShut) {
    Start(R"({"doneTutorial": false, "boughtCar": false, "prefs": {"tutorial_all": "7", "NewPlayer": 0}})");
    Do("expect \"YOUR HOME BASE\" \n wait 0.5");
    // The instance may not exist yet, so it is tested before its owner is asked.
    const auto barShown = [] { return RIH::ins() && RIH::ins()->Owner().ActiveInTree(); };
    EXPECT_TRUE(barShown()) << "the step that points at the money shows it";
    Do("tap HintOk \n tap HintOk \n tap HintOk \n tap HintOk \n wait 1");
    // Three ways out are tried, the button, the key and a direct call, and none may leave the
    // garage.
    Do("tap Back");
    Escape();
    PanelsHandler::ins()->Do(Shop);
    EXPECT_EQ(Panel(), Garage);

    // Even on the main panel, tapping the nickname must not open its dialog during the tour.
    PanelsHandler::ins()->Do(Main);
    Do("wait 1 \n tap Nickname \n absent NICKNAME");
}

TEST_F(Navigation, ComingBackToTheMenuTakesUpTheChoiceOfANickname) {
    Start(R"({"doneTutorial": false, "prefs": {"tutorial_all": "12", "NewPlayer": 0}})");
    ASSERT_TRUE(TutorialHandler::ins()->GetPanelActive(Hint::Nickname));
    // The hint is closed without a name being chosen, so the choice is still open when the menu
    // loads again.
    TutorialHandler::ins()->Close(Hint::Nickname);
    play::EnterFreeRide(*game);
    LoadingScreen::ins()->SwitchMap(kMenuScene);
    game->Expect("WHAT'S YOUR NAME?", 5);
}

TEST_F(Navigation, AModeOpensAtExactlyItsDistanceWithOneHintAVisit) {
    Start(R"({"km": 9.99})");
    Do("tap Play \n wait 1 \n tap ModeLeagueLock");
    EXPECT_TRUE(Sees("This area will be unlock after reach 10 KM"));

    DH::ins()->playerData.km = 10;
    // Zero marks both hints as not yet seen. The change is saved before the scene is switched.
    for (const int hint : {Hint::LeagueUnlock, Hint::FriendUnlock}) DH::ins()->playerData.tutorialIndexs[hint] = 0;
    DH::ins()->Save();
    LoadingScreen::ins()->SwitchMap(kMenuScene);
    Do("wait 1 \n wait menu \n wait 1");
    // Both hints are due at once, but each visit to the modes shows one, friends first; the third
    // visit shows none.
    for (const char* hint : {"FRIENDS UNLOCKED", "LEAGUE UNLOCKED"}) {
        Do("tap Play \n wait 1");
        EXPECT_TRUE(Sees(hint));
        Do("tap HintOk \n absent UNLOCKED \n tap Back \n wait 1");
    }
    Do("tap Play \n wait 1 \n absent UNLOCKED");
    EXPECT_TRUE(game->CanTap("ModeLeague"));
    EXPECT_FALSE(game->CanTap("ModeVersus"));
}

} // namespace
} // namespace ruvo
