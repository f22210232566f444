/*
 * Plays the free ride in a running session and checks its markers, missions, pause menu, odometer,
 * result panel and track objects, then the ride's menu panel, a lost tutorial race and a dropped
 * connection. The fixture enters the ride first; its tests then move the car, tap the interface by
 * script and read the outcome from the game's singletons. Waits and time limits are part of the
 * checks, since much of this unfolds over time.
 */
#include "art/world/WorldLayout.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/gameplay/CalculateDistance.h"
#include "game/gameplay/Driving.h"
#include "game/gameplay/FreeRideHandler.h"
#include "game/gameplay/GP_EndGame_Resources.h"
#include "game/gameplay/GP_Modes.h"
#include "game/gameplay/ModeHandler.h"
#include "game/gameplay/TrackObjects.h"
#include "game/playerdata/CF.h"
#include "game/vehicle/SetCarDetails.h"
#include "game/world/Traffic_CarSpawner.h"
#include "play/LocalServer.h"

namespace ruvo::driving {
namespace {

// `game` has a default member initialiser, so the session already runs when the constructor body
// takes it into the ride. Tests that need the menu first or another saved player make their own
// session instead.
class FreeRide : public testing::Test {
protected:
    FreeRide() { EnterFreeRide(game); }

    static int LiveMarkers() {
        int live = 0;
        for (const GP_Modes* marker : ModeHandler::ins()->race) live += IsShown(marker);
        return live;
    }

    // Markers are armed over time, so this polls up to ten seconds for 11 and then checks that
    // there are no more than 12. The soccer marker must be among them, because tests drive to it.
    void ExpectArmedMarkers() {
        EXPECT_TRUE(game.WaitUntil([] { return LiveMarkers() >= 11; }, 10));
        EXPECT_LE(LiveMarkers(), 12);
        EXPECT_TRUE(IsShown(Stadium()));
        EXPECT_EQ(Stadium()->data.type, GP_Type::soccer);
    }

    static GP_Modes* Stadium() { return ModeHandler::ins()->race[ModeHandler::kSoccerMarker]; }

    bool TrafficReturns() {
        const auto anyCar = [] {
            int moving = 0;
            for (const Object* car : Traffic_CarSpawner::ins()->carsList) moving += IsShown(car);
            return moving > 0;
        };
        return game.WaitUntil(anyCar, 2 * Traffic_CarSpawner::kPassSeconds);
    }

    // The second's wait belongs here because callers tap a menu entry straight afterwards.
    void Pause() { game.Do("tap HudPause \n wait 1"); }

    Session game{{.player = R"({"noAds": true})"}};
};

TEST_F(FreeRide, AMarkerOffersItsMissionAndTheRideGoesOnAfterIt) {
    ExpectArmedMarkers();
    const Vec3 marker = Stadium()->Owner().Position();
    PutCar(marker, 270);
    game.Expect("SOCCER", 1);
    PutCar(marker + kRight * 30, 270);
    game.Do("absent SOCCER within 1");

    PutCar(marker, 270);
    game.Do("wait 1 \n tap MissionStart");
    WaitForGreenLight(game);
    EXPECT_EQ(LiveMarkers(), 0);
    Pause();
    game.Do("tap SURENDER \n expect \"You Lose!\" \n wait 1 \n tap Continue \n absent \"You Lose!\"");
    ExpectArmedMarkers();
    PutCar(marker + kRight * 30, 270);
    EXPECT_TRUE(TrafficReturns());
}

TEST_F(FreeRide, AMarkerUnderTheCarAtTheEndOffersItsCardOnlyOnceTheResultIsClosed) {
    ExpectArmedMarkers();
    const Vec3 marker = Stadium()->Owner().Position();
    StartMission(GP_Type::survival);
    WaitForGreenLight(game);
    PutCar(marker, 270);
    game.Wait(0.5);
    Pause();
    game.Do("tap SURENDER \n expect \"You Lose!\" \n wait 1");
    EXPECT_FALSE(IsShown(GP::ins()->missionPanel)) << "the result stands alone";
    game.Do("tap Continue \n absent \"You Lose!\" \n expect SOCCER within 1");
}

TEST_F(FreeRide, EveryMarkerHasWhatAnyMissionNeeds) {
    for (int id = 0; id < ModeHandler::kSecondRaceMarker; ++id) {
        GP_Modes& marker = *ModeHandler::ins()->race[id];
        for (int kind = 0; kind < kSoccerKind; ++kind) {
            SCOPED_TRACE(Format("marker {}, kind {}", id, kind));
            marker.InitilizeFreeRideMods(kind);
            const RaceData& offer = marker.data;
            const bool scored = kind == kSurvivalKind || kind == kExplosionKind || kind == kDriftKind;
            EXPECT_GT(offer.Coin(), 0);
            // Scored kinds must have no checkpoints, the others some. For drift `!scored` is
            // false, so EXPECT_NE demands that `empty()` is true.
            EXPECT_NE(offer.Cps().empty(), !scored);
            EXPECT_GT(offer.Time() + offer.TopSpeed() + offer.Laps(), 0);
            EXPECT_GE(Count(offer.StartPoints()), 6);
            EXPECT_GT(Distance(offer.StartPoints()[0]->Position(), marker.Owner().Position()), 10);
        }
    }
}

TEST_F(FreeRide, ARunningMissionKeepsItsRecord) {
    // The draw that arms the markers is still going on.
    BeginMission(game, GP_Type::drift);
    // Acts as a draw that reaches the soccer marker in mid-mission. The running record must come
    // through untouched: still drift, still modesId 0.
    Stadium()->InitializeRace(true);
    EXPECT_EQ(Mission().type, GP_Type::drift);
    EXPECT_EQ(Mission().modesId, 0);
}

TEST_F(FreeRide, GivingUpInTheCountdownEndsItAndBringsTheTrafficBack) {
    StartMission(GP_Type::freight);
    game.Wait(2.5);
    Pause();
    game.Tap("SURENDER");
    EXPECT_FALSE(IsShown(GP::ins()->animCam));
    EXPECT_TRUE(TrafficReturns());
    // Waits out the whole ten seconds when things go well; a countdown that outlived the surrender
    // would show GO!!! within them.
    EXPECT_FALSE(game.WaitUntil([] { return Session::Sees("GO!!!"); }, 10));
}

TEST_F(FreeRide, ThePauseMenuStopsAMissionAndRestartsIt) {
    Pause();
    EXPECT_TRUE(game.CanTap("BACK TO MAIN MENU"));
    EXPECT_FALSE(game.CanTap("PauseRestart"));
    game.Do("key escape \n absent PAUSED");

    const Earnings earned;
    BeginMission(game, GP_Type::drift);
    game.Wait(3);
    game.Do("key escape \n wait 1");
    const float clock = GP::ins()->Time;
    game.Wait(3);
    EXPECT_EQ(GP::ins()->Time, clock);
    EXPECT_TRUE(game.CanTap("SURENDER"));

    game.Do("tap PauseRestart \n absent \"You Lose!\" \n expect GO!!! within 12");
    EXPECT_EQ(GP::ins()->Time, Mission().Time());
    EXPECT_EQ(earned.Xp(), 0);

    // The mission started again pays as any other.
    WaitForGreenLight(game);
    // One second left lets the clock end the mission. The 5 XP then show that the abandoned
    // attempt paid nothing and the restarted one paid once.
    GP::ins()->Time = 1;
    game.Expect("You lost the mission!", 1.1);
    EXPECT_EQ(earned.Xp(), 5);
}

TEST_F(FreeRide, TheOdometerCountsStepsAndIsSavedOnLeaving) {
    const art::Place start = art::World().city.straightStart;
    PutCar(start.position, start.yaw);
    game.Frame();
    // The frame above lets the jump to the start be measured; the reset then discards it, so that
    // counting begins here.
    CalculateDistance::ins()->totalDistance = 0;
    for (int step = 1; step <= 100; ++step) {
        // Reckoned from the start, not from the last step, so rounding does not build up: step 100
        // lies 1501 units out. The hundred steps together must read as 1 km.
        PutCar(start.Point(kForward * (15.01f * static_cast<float>(step))), start.yaw);
        game.Frame();
    }
    // Read after the steps: the stored figure still lacks them, while the display shows it 1
    // higher. Leaving adds the ride to it, and the restart makes the last check read the saved
    // value.
    const double before = Player().km;
    game.Expect(Format("{:.2f}", before + 1));
    Pause();
    game.Tap("BACK TO MAIN MENU");
    game.WaitForMenu();
    game.Restart();
    game.WaitForMenu();
    EXPECT_NEAR(Player().km, before + 1, 1e-4);
}

TEST_F(FreeRide, TheEndPanelCountsToTheRealBalanceAndAVideoDoublesTheRewardOnce) {
    BeginMission(game, GP_Type::survival, [](RaceData& mission) { mission.SetCoin(1200); });
    // These coins belong to the balance that the panel counts to, but `earned` is made after them
    // and so sees the reward alone: 1200, then 2400 with the video.
    DH::ins()->AddCoin(kGrantGuard, 77);
    const Earnings earned;
    GP::ins()->Time = 1;
    game.Do("expect \"+ 1,200\" within 2 \n wait 3.2");
    const ui::Text& total = *GP_EndGame_Resources::ins()->coin.totalText;
    EXPECT_EQ(total.text, CF::Comma(Player().res.coin));

    game.Do("tap EndDouble \n wait 10");
    EXPECT_EQ(earned.Coins(), 2400);
    EXPECT_EQ(total.text, CF::Comma(Player().res.coin));
    EXPECT_FALSE(game.CanTap("EndDouble"));
}

// The sum is cut, not the step: 150 + (125 - 150) * 0.5 = 137.5 gives 137, whereas cutting the
// step to -12 would give 138. The cut goes towards zero, so 5 to -5 at 0.75 makes -2.5 into -2.
// Progress above 1 stops at the total, as with 40 to 41 at 2.
TEST(EndPanelCounter, CutsTheSumToAWholeNumber) {
    const struct {
        int shown, total;
        float progress;
        int next;
    } cases[] = {{150, 125, 0.5f, 137}, {100, 200, 0.25f, 125}, {0, 7, 0.5f, 3},
                 {150, 125, 1, 125},    {5, -5, 0.75f, -2},     {40, 41, 2, 41}};
    for (const auto& [shown, total, progress, next] : cases)
        EXPECT_EQ(CountTowards(shown, total, progress), next) << shown << " to " << total << " at " << progress;
}

// Returns the first shown object of the type, passing over hidden ones. It throws when there is
// none, so callers can use the reference without a check.
template <class T>
T& Shown() {
    for (T* each : Scenes::FindAll<T>()) {
        if (IsShown(each)) return *each;
    }
    throw play::PlayError("the track has no such object");
}

TEST_F(FreeRide, TrackObjectsActOnTheCarAndAreReadyAgainAfterARestart) {
    BeginMission(game, GP_Type::race);
    // Sets the car on the object at a standstill, gives it Visit's 0.1 s to act and returns the
    // velocity in the car's own axes, z forwards and y upwards. The margins allow for what the
    // physics changes meanwhile.
    const auto velocityAfter = [&](const Component& object) {
        Visit(game, Car().Owner(), object.Owner());
        return Car().Owner().InverseTransformDirection(Car().RB()->Velocity());
    };
    EXPECT_NEAR(velocityAfter(Shown<Race_Speed>()).z, 10, 2);
    EXPECT_NEAR(velocityAfter(Shown<Spring>()).y, 6, 2);
    Car().FillNOS(0);
    velocityAfter(Shown<NosFiller>());
    EXPECT_NEAR(Car().NoS, 35, 3);
    // Held by reference because the later checks must look at this same barrel; once it is hidden,
    // Shown could only return another.
    Race_Barrel& barrel = Shown<Race_Barrel>();
    EXPECT_GT(Length(velocityAfter(barrel)), 2);
    EXPECT_FALSE(IsShown(barrel.obj));

    GP::ins()->RestartMatch();
    EXPECT_TRUE(IsShown(barrel.obj) && barrel.canExplosion && Shown<NosFiller>().canFill);
}

TEST(FreeRidePanel, KeepsThePoliceChoiceStartsWhereChosenAndRefreshesTheRoomOnEveryThirdReport) {
    Session game({.player = R"({"km": 5000, "noAds": true})"});
    game.WaitForMenu();
    game.Do("tap Play \n wait 1");
    FreeRideHandler& panel = *FreeRideHandler::ins();
    EXPECT_FALSE(GameManager::ins()->isCop);
    game.Do("tap Police \n tap Spawn2 \n tap Spawn2");
    EXPECT_TRUE(GameManager::ins()->isCop && panel.isCop->IsOn());
    EXPECT_EQ(GameManager::ins()->spawnId, 2);
    for (int tab = 0; tab < Count(panel.tabObjects); ++tab) EXPECT_EQ(IsShown(panel.tabObjects[tab]), tab == 2);

    // Tells which of up to three reports changed the text, or 0 if none did. The offline round
    // leaves the text empty, so in the online round a room name counts as a change, and it must
    // come on exactly the third report.
    const auto reportsUntilTheRoomChanges = [&](bool online) {
        const std::string before = panel.roomTxt->text;
        for (int reports = 1; reports <= 3; ++reports) {
            panel.DisconnectPanel(online);
            if (panel.roomTxt->text != before) return reports;
        }
        return 0;
    };
    EXPECT_GT(reportsUntilTheRoomChanges(false), 0);
    EXPECT_EQ(panel.roomTxt->text, "");
    EXPECT_EQ(reportsUntilTheRoomChanges(true), 3);
    EXPECT_TRUE(panel.roomTxt->text.starts_with("<color=white>ROOM</color> #"));

    game.Do("server down \n wait 8 \n tap ModeOnline \n expect \"under maintenance\"");
    EXPECT_TRUE(CF::SceneIndex(kMenuScene));
    game.Restart();
    game.WaitForMenu();
    EXPECT_TRUE(GameManager::ins()->isCop);
}

TEST(TutorialRace, StartsAgainWhenItIsLost) {
    Session game;
    ASSERT_TRUE(game.WaitUntil([&] { return CF::SceneIndex(kDrivingScene) && game.CanTap("HintOk"); }, 30))
        << Session::Describe();
    game.Do("wait 1 \n tap HintOk \n wait 8 \n tap HintOk");
    WaitForGreenLight(game);
    ASSERT_EQ(Count(SpawnCar::ins()->opponents), 1);
    EXPECT_EQ(SpawnCar::ins()->opponents[0]->Get<SetCarDetails>()->spec->Name, "ZigZag");

    // Takes the rival through the route first, so the player loses. The race must go back to its
    // countdown without the usual result panel and without adding a second opponent.
    FinishRace(game, SpawnCar::ins()->opponents[0]);
    game.Do("expect \"You have to finish race as 1st\" \n absent \"You Lose!\"");
    EXPECT_TRUE(GP::CountingDown());
    EXPECT_EQ(Count(SpawnCar::ins()->opponents), 1);
}

TEST(OnlinePlay, TwoFailedProbesAtTheStartLeadBackToTheMenu) {
    Session game({.player = "{}"});
    EnterFreeRide(game, GameModeType::freeRide_online);
    game.Server().SetDown(true);
    game.Expect("Reconnecting", 6);
    game.Expect("Please do not minimize or exit the game", 6);
    // Still in the ride after 9.5 s and in the menu at most 1.5 s later: the two checks bracket
    // the moment of return.
    game.Wait(9.5);
    EXPECT_TRUE(CF::SceneIndex(kDrivingScene));
    EXPECT_TRUE(game.WaitUntil([] { return CF::SceneIndex(kMenuScene); }, 1.5));
}

} // namespace
} // namespace ruvo::driving
