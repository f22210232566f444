/*
 * Plays league and versus races between menu and payout against a local server whose replies the
 * tests delay, fake or cut off. Races are won or lost by taking cars through the checkpoints,
 * after which the reports sent are compared with the player's coins, XP, fuel and points. An
 * Earnings object measures from the moment it is made, so its place among the steps matters. The
 * versus tests share a fixture that has the panel open and a bet chosen.
 */
#include "engine/core/Json.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Driving.h"
#include "game/gameplay/GP_EndGame.h"
#include "game/gameplay/GP_EndGame_Resources.h"
#include "game/gameplay/LeagueGasHandler.h"
#include "game/gameplay/LeagueHandler.h"
#include "game/gameplay/LeaguePanelHandler.h"
#include "game/gameplay/League_MatchHandler.h"
#include "game/gameplay/RacerData.h"
#include "game/gameplay/VersusMatchHandler.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/Packs.h"
#include "game/vehicle/SetCarDetails.h"
#include "game/world/LightingHandler.h"
#include "platform/Files.h"
#include "play/LocalServer.h"

namespace ruvo::driving {
namespace {

/// Far enough for every mode.
std::string Veteran(int points, const std::string& more = "") {
    // Doubled braces are literal ones to the formatter. `more` lands at the top level of the
    // player, after the account, so it has to begin with a comma.
    return Format(R"({{"km": 5000, "noAds": true, "account": {{"leagueData": {{"points": {}}}}}{}}})", points, more);
}

void Open(Session& game, const std::string& mode) {
    game.WaitForMenu();
    game.Do("tap PLAY \n wait 1 \n tap " + mode + " \n wait 2");
}

// Returns void because gtest's fatal assertions need that. A failure leaves this helper, not the
// test that called it.
void WaitForScene(Session& game, int scene, double seconds) {
    ASSERT_TRUE(game.WaitUntil([scene] { return CF::SceneIndex(scene); }, seconds)) << Session::Describe();
}

// Parses body 0 of those the server holds for the method. `at` and `value` throw when there is
// nothing to read, so a report that was not sent cannot pass as an empty pack.
template <class Pack>
Pack LastSent(Session& game, const std::string& method) {
    return FromJson<Pack>(game.Server().Bodies(method).at(0)).value();
}

TEST(League, TheSearchTakesFuelAndStakeAndStartsTheRaceThatItAnnounced) {
    Session game({.player = Veteran(100)});
    Open(game, "ModeLeague");
    game.Do(R"script(expect 14/14
        tap "START RACE"
        expect "FINDING (00)" within 0.6
        expect CANCEL
        expect "FINDING (02)" within 2.1
        expect "FOUND RACERS..." within 4.1
        expect "PREPARE RACERS..." within 1.1
        expect 12/14
        expect "INITIALIZE RACERS..." within 1.2
        wait 0.6)script");
    // The stake is already off in the request: 100 points less 30. The fuel has gone from 14 to 12
    // by the same stage.
    EXPECT_EQ(LastSent<Pack_3>(game, "FindOpponent_HandlePoints").sd.leagueData.points, 70);
    const GameManager& state = *GameManager::ins();
    // One name is added every 0.3 s. The count is checked before each wait, so a name that comes
    // early or late fails the test.
    for (int names = 1; names <= 4; ++names, game.Wait(0.3)) EXPECT_EQ(Count(state.opponentsName), names);
    game.Do("expect \"PREPARE RACE...\" within 0.3 \n expect STARTING... within 1.1");

    const int weather = state.leagueData.weather;
    game.Expect(CF::GetWeather(weather));
    WaitForScene(game, kDrivingScene, 2);
    game.Wait(1);
    ASSERT_EQ(Count(SpawnCar::ins()->opponents), 4);
    // The search announced name, car and colour by index, and the cars on the track must match in
    // that same order.
    for (int i = 0; i < 4; ++i) {
        const Car_Spec& spec = *SpawnCar::ins()->opponents[i]->Get<SetCarDetails>()->spec;
        EXPECT_EQ(std::tie(spec.Name, spec.carId, spec.carColor),
                  std::tie(state.opponentsName[i], state.opponentsCars[i], state.opponentsCarsColor[i]));
    }
    EXPECT_EQ(static_cast<int>(LightingHandler::ins()->weather), weather);
}

TEST(League, OneUnitOfFuelIsNotEnough) {
    Session game({.player = Veteran(100, R"(, "gas": {"count": 1, "timer": 1e12})")});
    Open(game, "ModeLeague");
    game.Do("tap LeagueStart \n expect \"You don't have enough gas\" \n absent CANCEL");
}

TEST(League, TheServersConsentStartsTheRaceEvenAfterACancel) {
    Session game({.player = Veteran(100)});
    Open(game, "ModeLeague");
    // The delay keeps the request open long enough for the cancel below to fall between sending
    // and consent. By then the stake and fuel are spent, so the race has to start all the same.
    game.Server().Delay("FindOpponent_HandlePoints", 1);
    game.Do("tap LeagueStart \n expect \"PREPARE RACERS...\" within 9");
    League_MatchHandler::ins()->FindOpponents(); // the loading overlay covers the button meanwhile
    game.Expect("START RACE", 0.6);
    ASSERT_TRUE(game.WaitUntil([] { return CF::SceneIndex(kDrivingScene); }, 10)) << "the stake is paid for this race";
    EXPECT_EQ(GameManager::ins()->opponentsCars.size(), 4u);
    EXPECT_EQ(Player().gas.count, 12);
}

TEST(League, ASearchBegunRightAfterACancelCannotBeCancelled) {
    Session game({.player = Veteran(100)});
    Open(game, "ModeLeague");
    League_MatchHandler& search = *League_MatchHandler::ins();
    game.Do("tap LeagueStart \n expect FINDING within 1 \n tap CANCEL \n expect \"START RACE\" within 0.6 \n wait 0.5");
    game.Do("tap LeagueStart \n expect FINDING within 1 \n wait 0.5");
    // FindOpponents serves as both start and cancel, depending on the state of the search. This
    // call cancels the second search, and the one 0.47 s later begins a third, which must then
    // ignore CANCEL. Three searches end in one race, so fuel is taken once: 14 to 12.
    search.FindOpponents();
    game.Wait(0.47);
    search.FindOpponents();
    game.Do("expect FINDING within 0.6 \n wait 1 \n tap CANCEL \n wait 1 \n expect FINDING");
    ASSERT_TRUE(game.WaitUntil([] { return CF::SceneIndex(kDrivingScene); }, 15));
    EXPECT_EQ(Player().gas.count, 12);
}

TEST(League, LosingTheServerClosesThePanel) {
    Session game({.player = Veteran(100)});
    Open(game, "ModeLeague");
    game.Do("server down \n expect \"Please do not minimize\" within 6 \n tap MessageClose \n wait 2.5");
    EXPECT_FALSE(game.CanTap("LeagueStart"));
    EXPECT_FALSE(LeaguePanelHandler::ins()->isOnProgress);
    game.Do("tap ModeLeague \n expect \"under maintenance\"");
}

TEST(League, PointsGiveTheLeagueAndFuelRefillsWhileTheGameIsClosed) {
    Session game({.player = Veteran(0)});
    game.WaitForMenu();
    LeagueHandler& league = *LeagueHandler::ins();
    // The rows probe both sides of a boundary: 199 and 200, then 7999 and 8000, where the car
    // class changes too. A negative total counts as the first league.
    for (const auto& [points, id, carClass] : {std::array{-5, 0, 0},
                                               {199, 0, 0},
                                               {200, 1, 0},
                                               {600, 3, 0},
                                               {1000, 4, 1},
                                               {3000, 8, 2},
                                               {5200, 11, 3},
                                               {7999, 12, 3},
                                               {8000, 13, 4}}) {
        league.points = points;
        league.InitializeLeagueId();
        EXPECT_EQ(std::pair(league.myLeague, league.carClassNeeded), std::pair(id, carClass)) << points;
    }

    LeagueGasHandler& fuel = *LeagueGasHandler::ins();
    // The argument also sets the stored count to 3. The numbers fit one unit every 600, the first
    // due at the given time: units due 1300, 700 and 100 ago make 3 + 3 = 6, and the next is 500
    // away.
    fuel.Initialize(Player().gas.count = 3, CF::GetCurTime() - 1300);
    EXPECT_EQ(Player().gas.count, 6);
    EXPECT_EQ(fuel.nextGasTimer, 500);
    // A time long past would yield far more units than fit; the count stops at 14.
    fuel.Initialize(6, 0);
    EXPECT_EQ(Player().gas.count, 14);
}

TEST(League, TheCountdownKeepsItsTimesAndTheRaceRunsOnInThePause) {
    Session game({.player = Veteran(100)});
    EnterRace(game, GameModeType::league_race, {.lap = 2, .dayTime = 3, .weather = 3});
    const double start = Time::Now();
    // Measures against the one `start`, so errors do not add up from event to event. The limit of
    // 6 covers the longest gap, from 2 to 6.9. `at++` passes the old value, so the calls are due
    // at 7.9, 8.9, 9.9 and 10.9, and the cars are released at 11.9.
    const auto expectAt = [&](double seconds, const std::function<bool()>& event) {
        EXPECT_TRUE(game.WaitUntil(event, 6));
        EXPECT_NEAR(Time::Now() - start, seconds, 0.15);
    };
    const GP& gp = *GP::ins();
    expectAt(2, [&] { return IsShown(gp.animCam) && !IsShown(gp.mainCam); });
    expectAt(6.9, [&] { return !IsShown(gp.animCam) && IsShown(gp.mainCam); });
    double at = 7.9;
    for (const char* call : {"3", "2", "1", "GO!!!"})
        expectAt(at++, [&] { return IsShown(gp.countDownTxt) && gp.countDownTxt->text == call; });
    expectAt(11.9, [&] { return !gp.OnCountDown; });

    game.Do("expect \"5  /  5\" \n expect \"1 / 2\"");
    EXPECT_EQ(Car().NoS, 100);
    EXPECT_EQ(LightingHandler::ins()->weather, Weather::thunder);
    EXPECT_NEAR(LightingHandler::ins()->TimeOfDay, 21, 0.5);
    game.Do("tap HudPause \n wait 3");
    // Three seconds in the pause menu must show on the clock: a league race does not stop for it,
    // and no restart is offered.
    EXPECT_GE(gp.Time, 2);
    EXPECT_FALSE(game.CanTap("PauseRestart"));
}

TEST(League, ItsCarsPassThroughEachOtherWhereVersusCarsCollide) {
    for (const GameModeType mode : {GameModeType::league_race, GameModeType::versus_race}) {
        Session game({.player = Veteran(100)});
        EnterRace(game, mode);
        WaitForGreenLight(game);
        const Object& rival = *SpawnCar::ins()->opponents.front();
        // Starts 8 behind the rival, in line with it and at speed 80. After 0.7 s a league car
        // must be ahead of the rival and less than 1.5 to the side, having gone straight through;
        // a versus car must not be.
        PutCar(rival.TransformPoint(kForward * -8), rival.Euler().y, 80);
        game.Wait(0.7);
        const Vec3 offset = rival.InverseTransformDirection(Car().Owner().Position() - rival.Position());
        EXPECT_EQ(offset.z > 0 && std::abs(offset.x) < 1.5f, mode == GameModeType::league_race);
    }
}

TEST(League, TheMinimapMarksTheRivalsButNotThePlayersOwnCar) {
    Session game({.player = Veteran(100)});
    EnterRace(game, GameModeType::league_race);
    const auto& racers = SpawnCar::ins()->GetRacers_List();
    ASSERT_GE(racers.size(), 2u);
    EXPECT_TRUE(racers[0]->isPlayer);
    EXPECT_FALSE(IsShown(racers[0]->miniMapIcon)) << "the map's own arrow stands for the player";
    for (std::size_t i = 1; i < racers.size(); ++i) EXPECT_TRUE(IsShown(racers[i]->miniMapIcon)) << i;
}

TEST(League, ALoneRivalStartsBesideThePlayerAndAFullFieldAheadOfIt) {
    for (const auto& [mode, rivals] : {std::pair{GameModeType::versus_race, 1}, {GameModeType::league_race, 4}}) {
        Session game({.player = Veteran(100)});
        EnterRace(game, mode);
        WaitForGreenLight(game);
        const Object& player = Car().Owner();
        float farthest = 0;
        for (const Object* rival : SpawnCar::ins()->opponents) {
            const float ahead = player.InverseTransformPoint(rival->Position()).z;
            EXPECT_GT(ahead, 0) << "the player starts at the back";
            farthest = Max(farthest, ahead);
        }
        EXPECT_EQ(Count(SpawnCar::ins()->opponents), rivals);
        // The bound grows with the field: below 7 for a single rival, which is as good as level,
        // and below 28 for four.
        EXPECT_LT(farthest, 7.0f * static_cast<float>(rivals)) << "the rivals stand in the rows before the player's";
    }
}

TEST(League, ALostConnectionLeadsToTheMenuAlsoFromUnderTheChestNotice) {
    Session game({.player = Veteran(100)});
    EnterRace(game, GameModeType::league_race);
    WinRace(game);
    // The notice stays open here. It holds the countdown at 15 while the connection lasts, so the
    // menu can be reached in time only if losing the connection overrides that.
    game.Do("expect \"Back to main menu 15\" within 1 \n window minimise \n window restore");
    WaitForScene(game, kMenuScene, 17);
}

TEST(League, AWinIsPaidOnceTheServerAgreesAndTheChestHoldsTheCountdown) {
    // With 190 points a win is sure to cross the 200 of the next league: the smallest gain
    // accepted below, 28, gives 218. The promotion at the end depends on this.
    Session game({.player = Veteran(190)});
    Open(game, "ModeLeague");
    game.Tap("LeagueStart");
    WaitForScene(game, kDrivingScene, 15);
    const Earnings earned;
    // Holds back the server's answer, so that the result is on screen while nothing has been paid
    // yet.
    game.Server().Delay("Send_League_Data", 10);
    WinRace(game);
    game.Do("expect \"Welldone Driver!\" \n expect \"You finished the race as 1\"");
    EXPECT_EQ(earned.Coins() + earned.Xp(), 0);

    // A pick-up while the report is on its way: the panel counts to the real balance.
    constexpr int kPickedUp = 77;
    DH::ins()->AddCoin(kGrantGuard, kPickedUp);
    game.Server().Delay("Send_League_Data", 0);
    game.Do("wait 3.5 \n expect \"Back to main menu 15\"");
    const auto report = LastSent<Pack_4>(game, "Send_League_Data");
    EXPECT_EQ(report.position, 1);
    EXPECT_EQ(report.tempPoints, 30);
    EXPECT_TRUE(report.sdPoints >= 28 && report.sdPoints <= 33) << report.sdPoints;
    EXPECT_EQ(earned.Coins(), Mission().Coin() + kPickedUp);
    EXPECT_EQ(earned.Xp(), 25);
    EXPECT_EQ(GP_EndGame_Resources::ins()->coin.totalText->text, CF::Comma(Player().res.coin));

    // Keeps the profile loading after the return to the menu, so the tap on WeeklyDraw meets a
    // connection still in progress. Lifting the delay lets the new points, and with them the
    // promotion, arrive.
    game.Server().Delay("LoadData", 10);
    // Closing the notice releases the countdown: it was still at 15 after the wait above and
    // reaches 13 about two seconds later.
    game.Do("tap ChestNoticeClose \n expect \"Back to main menu 13\" within 2.1");
    WaitForScene(game, kMenuScene, 14);
    game.Do("wait 2 \n tap WeeklyDraw \n expect Connecting... \n wait 0.5 \n tap MessageClose");
    game.Server().Delay("LoadData", 0);
    game.Do("expect \"CONGRATULATIONS DRIVER!\" within 10 \n expect \"BRONZE II\" \n wait 0.5 \n tap PromotionClose");
    // The report's `sdPoints` is the net gain on the 190 held before the race, so the stake of 30
    // is not missing from the new total.
    EXPECT_EQ(DH::ins()->serverData.leagueData.points, 190 + report.sdPoints);
    EXPECT_EQ(DH::ins()->serverData.leagueData.chests.chests[0], report.boxId);
    game.Do("tap ChestSummary \n wait 1 \n tap ChestSlot0");
}

TEST(League, AReportThatDoesNotArriveGrantsNothing) {
    Session game({.player = Veteran(100)});
    EnterRace(game, GameModeType::league_race);
    const Earnings earned;
    WaitForGreenLight(game);
    game.Server().SetDown(true);
    WinRace(game);
    game.Do(
        "expect \"Something went wrong, please try again\" within 1 \n tap MessageClose \n wait 1 \n tap "
        "ChestNoticeClose");
    GP_EndGame::ins()->InitieButtons(true); // a video becomes available
    game.Frame();
    EXPECT_FALSE(game.CanTap("EndDouble"));
    // Calls past the button that is not offered: even a direct request for the video must not pay
    // for a race that the server has not confirmed.
    GP_EndGame::ins()->ReqVideo();
    game.Wait(7);
    EXPECT_EQ(earned.Coins() + earned.Xp(), 0);

    int loads = 0;
    Scenes::Loaded().Add([&loads](int) { ++loads; });
    GP_EndGame::ins()->BackToMainMenu();
    game.Frame();
    // A second call one frame later, while the first return is under way, must not load the menu
    // twice.
    GP_EndGame::ins()->BackToMainMenu();
    game.Wait(3);
    EXPECT_EQ(loads, 1);
}

TEST(League, AChestNeedsAFreeSlotAndSecondPlaceWinsOneOnlyForAVip) {
    // One row is one race. `boxSlot` is the slot reported, 99 when the slots are full, and
    // `prizeHalves` the share of the prize in halves: a winner with full slots gets 2 but no
    // chest, an ordinary second place 1, and a VIP in second place 2 and a chest in slot 0.
    struct Case {
        bool vip, slotsFull;
        int place;
        bool chest;
        int boxSlot, prizeHalves;
    };
    for (const Case& each :
         {Case{false, true, 1, false, 99, 2}, {false, false, 2, false, 0, 1}, {true, false, 2, true, 0, 2}}) {
        SCOPED_TRACE(Format("vip {}, place {}", each.vip, each.place));
        Session game({.player = Veteran(100)});
        EnterRace(game, GameModeType::league_race);
        if (each.vip) Player().vip.isVip = DH::ins()->gameData.vipChecker[0];
        if (each.slotsFull) DH::ins()->serverData.leagueData.chests.chests = {1, 1, 1};
        const Earnings earned;
        WaitForGreenLight(game);
        // The rival goes through the whole route first, which leaves second place to the player,
        // whom WinRace then brings home.
        if (each.place == 2) FinishRace(game, SpawnCar::ins()->opponents.front());
        WinRace(game);

        const auto report = LastSent<Pack_4>(game, "Send_League_Data");
        EXPECT_EQ(report.position, each.place);
        EXPECT_EQ(report.boxId > 0, each.chest);
        EXPECT_EQ(report.boxSlot, each.boxSlot);
        EXPECT_EQ(earned.Coins(), Mission().Coin() * each.prizeHalves / 2);
    }
}

TEST(League, AVideoBuysDoubleNitroForOneRaceAndARefusedReportIsSilent) {
    Session game({.player = Veteran(100)});
    Open(game, "ModeLeague");
    game.Do("tap LeagueNitroVideo \n wait 6 \n expect \"2x NITRO ON\" \n tap LeagueStart");
    WaitForScene(game, kDrivingScene, 15);
    EXPECT_TRUE(GP::GetNX2());
    // The race has taken the bonus over and the flag in the manager is cleared, so a following
    // race would not get it again.
    EXPECT_FALSE(GameManager::ins()->doubleNitro);

    const Earnings earned;
    // An answer that refuses, unlike one that does not arrive, brings up no error message; neither
    // of them pays.
    game.Server().Fake("Send_League_Data", server::Reply{.body = R"({"con": false, "msg": 2})"});
    WinRace(game);
    game.Do("wait 1 \n absent \"Something went wrong\"");
    EXPECT_EQ(earned.Coins() + earned.Xp(), 0);
}

// Names can come from the server, from memory or from the saved file, so all three sources are cut
// off. With one left, the search could still find an opponent.
void LoseTheNameList(Session& game) {
    game.Server().Fake("FindOpponent", server::Reply{.body = R"({"con": false, "msg": 2})"});
    DH::ins()->playersName.List.clear();
    ASSERT_TRUE(platform::SetFileAside(platform::DataPath(DH::PLAYERSNAME_SAVENAME)));
}

TEST(OnlineRide, DoesNotStartWithoutNames) {
    Session game({.player = Veteran(0)});
    game.WaitForMenu();
    LoseTheNameList(game);
    game.Do("tap Play \n wait 1 \n tap ModeOnline \n wait 3 \n tap MessageClose");
    EXPECT_TRUE(CF::SceneIndex(kMenuScene));
}

// The member initialiser makes the session before the constructor body opens the panel, so a test
// starts with the second bet chosen, the one that Bet() reads at index 1.
class Versus : public testing::Test {
protected:
    Versus() {
        Open(game, "ModeVersus");
        game.Do("tap VersusBet \n wait 0.5 \n tap VersusBet1");
    }

    void EnterTheRace() {
        // Measured anew here, so the check sees this bet alone, whatever the calling test earned
        // before. The bet is gone as soon as the racer is found, ahead of the scene change.
        const Earnings earned;
        game.Do("tap VersusStart \n expect \"FOUND RACER...\" within 6.2");
        EXPECT_EQ(earned.Coins(), -Bet());
        WaitForScene(game, kDrivingScene, 3);
    }

    static int Bet() { return DH::ins()->gameData.versus_betCost[1]; }

    Session game{{.player = Veteran(0)}};
};

TEST_F(Versus, CancellingIsFreeAndAWinPaysTwiceTheBet) {
    const Earnings earned;
    // Waiting 7 s goes past the 6.2 s in which an opponent is found, so a search that secretly
    // went on would have taken the bet by then.
    game.Do("tap VersusStart \n wait 2 \n tap CANCEL \n wait 7");
    EXPECT_EQ(earned.Coins(), 0);
    EnterTheRace();
    WinRace(game);
    // The bet of the race came off first and twice the bet is paid back, which leaves one bet as
    // the gain.
    EXPECT_EQ(earned.Coins(), Bet());
    EXPECT_EQ(earned.Xp(), 20);
}

TEST_F(Versus, LeavingThePanelEndsTheSearch) {
    const Earnings earned;
    game.Do("tap VersusStart \n wait 1 \n tap VersusPageBack \n wait 9");
    EXPECT_TRUE(CF::SceneIndex(kMenuScene));
    EXPECT_EQ(earned.Coins(), 0);
}

TEST_F(Versus, TheOpponentFinishingFirstLosesTheBet) {
    const Earnings earned;
    EnterTheRace();
    WaitForGreenLight(game);
    ASSERT_EQ(Count(SpawnCar::ins()->opponents), 1);
    FinishRace(game, SpawnCar::ins()->opponents.front());
    game.Do("expect \"You Lose!\" \n expect \"You finished the race as 2\"");
    EXPECT_EQ(earned.Coins(), -Bet());
    EXPECT_EQ(earned.Xp(), 0);
}

TEST_F(Versus, OnceFoundThereIsNoWayBack) {
    const Earnings earned;
    // After the find, neither the start button, which cancels during a search, nor the way back
    // may stop the race, and the bet is taken once.
    game.Do(
        "tap VersusStart \n expect \"FOUND RACER...\" within 6.2 \n wait 0.2 \n tap VersusStart \n tap VersusPageBack");
    WaitForScene(game, kDrivingScene, 5);
    EXPECT_EQ(earned.Coins(), -Bet());
}

TEST_F(Versus, DoesNotTakeTheBetWithoutNames) {
    const Earnings earned;
    LoseTheNameList(game);
    game.Do("tap VersusStart \n expect \"Something went wrong\" within 6.2 \n expect \"START RACE\"");
    EXPECT_EQ(earned.Coins(), 0);
}

TEST_F(Versus, TheBetIsNotTakenFromAnEmptyPurseNorAfterADisconnect) {
    game.Tap("VersusStart");
    // Lowers the purse to one coin below the bet while the search runs. The start was affordable,
    // so the refusal shows that the purse is checked again when the racer is found. The old sum is
    // kept to be put back for the second half.
    const int coins = std::exchange(Player().res.coin, Bet() - 1);
    game.Do("expect \"You don't have enough money\" within 6.2 \n tap MessageClose \n wait 1");
    EXPECT_EQ(Player().res.coin, Bet() - 1);

    Player().res.coin = coins;
    // Minimising the window drops the connection. The 9 s outlast the search, so a bet taken late
    // would show, and the panel must have closed.
    game.Do("tap VersusStart \n window minimise \n window restore \n wait 9");
    EXPECT_EQ(Player().res.coin, coins);
    EXPECT_FALSE(game.CanTap("VersusStart"));
}

} // namespace
} // namespace ruvo::driving
