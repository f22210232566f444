/*
 * Plays the opening tutorial from the welcome to the delivery and checks that a lost stage is
 * repeated and that hints and messages wait for each other. Most of these tests create the session
 * directly, because Start would wait for the main menu, and a new player is taken to the first
 * race instead. Steps are read through TutorialHandler, and some are set by hand to reach a later
 * stage quickly.
 */
#include "MenuTest.h"
#include "engine/core/Time.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GameManager.h"
#include "game/menu/TutorialHandler.h"
#include "game/menu/Tutorial_Helper.h"
#include "game/playerdata/CF.h"
#include "play/Shortcuts.h"

namespace ruvo {
namespace {

using Tutorial = MenuTest;

TEST_F(Tutorial, TheFirstRaceIsRunAgainUntilItIsWon) {
    game.emplace();
    Do("expect \"WELCOME TO RUVO\" within 10 \n wait 1");
    const GameManager& state = *GameManager::ins();
    EXPECT_EQ(state.CurrentCar, 52);
    EXPECT_EQ((std::array{state.leagueData.mapId, state.leagueData.weather, state.leagueData.lap}),
              (std::array{9, 2, 1}));

    Do("tap HintOk \n expect \"TAKE THE WHEEL\" within 15");
    // The race almost stands still while the hint is open and returns to full speed when it is
    // closed.
    EXPECT_EQ(Time::Scale(), 0.02f);
    Do("tap HintOk");
    EXPECT_EQ(Time::Scale(), 1);

    // The rival gets most of a lap's start.
    Tutorial_Helper::ins()->DeactiveTrigger();
    Do("wait 70 \n autopilot on \n expect \"You have to finish race as 1st\" within 90");
    // Losing does not advance the tutorial: the step is still the race.
    EXPECT_TRUE(TutorialHandler::Get(TutorialStep::kRace));
    Do("wait 20 \n absent \"TAKE THE WHEEL\""); // the hint waits for the message over it
    Do("tap MessageClose \n expect \"TAKE THE WHEEL\" within 1");
}

TEST_F(Tutorial, ALostDeliveryWaitsForItsMessageBeforeTheClockRuns) {
    game.emplace();
    Do("expect \"WELCOME TO RUVO\" within 10 \n tap HintOk \n expect \"TAKE THE WHEEL\" within 15 \n tap HintOk");
    Tutorial_Helper::ins()->DeactiveTrigger();
    // The first race must be past its countdown before the jump to the delivery, or the later
    // waits could not tell the two countdowns apart.
    ASSERT_TRUE(game->WaitUntil([] { return !GP::CountingDown(); }, 20));
    TutorialHandler::Set(TutorialStep::kMission);
    TutorialHandler::ins()->Handler_5();
    Do("tap HintOk");
    ASSERT_TRUE(game->WaitUntil([] { return TutorialHandler::HintOpen(); }, 20)); // what a delivery is
    TutorialHandler::ins()->Dismiss(Hint::Cargo);
    ASSERT_TRUE(game->WaitUntil([] { return GP::MissionRunning() && !GP::CountingDown(); }, 20));

    // The delivery is running by now, so this failure ends a real attempt.
    GP::ins()->ForceFailed();
    Do("expect \"Bring cargo to the location\" within 1 \n wait 20");
    EXPECT_TRUE(GP::CountingDown()); // neither the clock nor the police have begun
    Do("tap MessageClose");
    EXPECT_TRUE(game->WaitUntil([] { return !GP::CountingDown(); }, 10));
    EXPECT_TRUE(TutorialHandler::Get(TutorialStep::kMission));
}

TEST_F(Tutorial, AWelcomeClosedBeforeTheTrackHasLoadedStillStartsTheRace) {
    game.emplace();
    ASSERT_TRUE(game->WaitUntil([] { return TutorialHandler::ins()->GetPanelActive(Hint::Welcome); }, 10));
    // This secures the premise: without it the test could pass with the track already loaded when
    // the welcome is closed.
    ASSERT_EQ(GP::ins(), nullptr);
    TutorialHandler::ins()->Dismiss(Hint::Welcome);
    Do("expect \"TAKE THE WHEEL\" within 20");
}

TEST_F(Tutorial, AStartInTheMiddleOfTheDeliveryBeginsWithTheRaceAgain) {
    // Step 5 lies within the delivery, but a new session does not resume there and goes back to
    // the race.
    game.emplace(play::SessionOptions{.player = R"({"doneTutorial": false, "prefs": {"tutorial_all": "5"}})"});
    game->Expect("WELCOME TO RUVO", 10);
    EXPECT_TRUE(TutorialHandler::Get(TutorialStep::kRace));
}

TEST_F(Tutorial, AFinishedMarkOverridesTheStoredStep) {
    // This is the stored step at which a player with doneTutorial false is asked for a name; here
    // the tutorial counts as finished and no question appears.
    Start(R"({"prefs": {"tutorial_all": "12"}})");
    EXPECT_TRUE(TutorialHandler::Get(TutorialStep::kFinished));
    EXPECT_FALSE(Sees("WHAT'S YOUR NAME?"));
}

TEST_F(Tutorial, AOneTimeHintShowsUntilItHasBeenClosedOnce) {
    Start();
    // Zero marks the hint as not yet seen. Escape must close neither the hint nor the panel behind
    // it; HintOk closes it, and the restart shows that this was saved.
    DH::ins()->playerData.tutorialIndexs[Hint::Settings] = 0;
    Do("tap Settings \n wait 0.5");
    Escape();
    EXPECT_EQ(Panel(), MenuPanel::Settings) << "the back key went past the hint";
    Do("tap HintOk \n restart \n wait menu \n wait 1 \n tap Settings \n wait 0.5");
    EXPECT_FALSE(TutorialHandler::HintOpen());
}

} // namespace
} // namespace ruvo
