/*
 * Drives whole sessions of free riding and checks the other cars in it: online players,
 * challengers and police. The fixture holds a chosen car at a fixed place by the player's, and
 * tests move it away and back because entering the player's zone is what sets off requests,
 * invitations and arrests. Time limits are mostly checked from both sides, with one wait just
 * short of the limit and one just past it. Tests look cars up again through Others(), since
 * starting a race replaces the opponents.
 */
#include <gmock/gmock.h>

#include "art/world/WorldLayout.h"
#include "engine/core/Scenes.h"
#include "engine/core/Strings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Driving.h"
#include "game/gameplay/GP_EndGame.h"
#include "game/gameplay/GP_Modes.h"
#include "game/gameplay/ModeHandler.h"
#include "game/gameplay/RacerData.h"
#include "game/playerdata/Notification.h"
#include "game/vehicle/Kovra_AICarController.h"
#include "game/vehicle/Kovra_Camera.h"
#include "game/vehicle/SetCarDetails.h"
#include "game/world/AI_CarSpawner.h"
#include "game/world/Arresting.h"
#include "game/world/CarsCanvas.h"
#include "game/world/Communicate.h"
#include "game/world/FreeRace_PanelHandler.h"
#include "game/world/Traffic_CarSpawner.h"
#include "platform/Prefs.h"

namespace ruvo::driving {
namespace {

constexpr float kBeside = 2.7f; // metres: in each other's zone, but not touching
// A race costs half the prize up front: 20000 falls to 17500 on acceptance and ends at 22500 after
// a win.
constexpr int kCoins = 20000, kPrize = 5000, kStake = kPrize / 2;

const ObjectList& Others() { return SpawnCar::ins()->opponents; }
CarsCanvas& LabelOf(const Object& car) { return *car.Get<RacerData>()->canvas; }
Kovra_AICarController& DriverOf(const Object& car) { return *car.Get<Kovra_AICarController>(); }
const CarSpecPtr& SpecOf(const Object& car) { return car.Get<SetCarDetails>()->spec; }
FreeRace_PanelHandler& Challenges() { return *FreeRace_PanelHandler::ins(); }

class FreeRiders : public testing::Test {
protected:
    FreeRiders() {
        game.WaitForMenu();
        // Runs before each frame, so the escort follows however the player moves. Copying the
        // velocity as well keeps the two cars from drifting apart during the frame. Nothing
        // happens until a test names an escort.
        game.beforeFrame.Add([this] {
            if (!escort) return;
            escort->SetPose(Car().Owner().TransformPoint(escortPlace), Car().Owner().Rotation());
            escort->Get<Rigidbody>()->SetVelocity(Car().RB()->Velocity());
        });
    }

    void RideOnline() {
        game.Do("tap Play \n wait 1 \n tap ModeOnline");
        ASSERT_TRUE(game.WaitUntil([] { return SpawnCar::PlayerController() != nullptr; }, 10));
        game.Wait(0.5);
        Traffic_CarSpawner::ins()->StopFind();
    }

    void RideWithPolice() {
        // Has to be set before the ride is entered, as the opponents are made on the way in.
        GameManager::ins()->isCop = true;
        EnterFreeRide(game);
        Traffic_CarSpawner::ins()->StopFind();
    }

    /// Holds a car at that place by the player's from now on.
    void Escort(Object* car, Vec3 place) {
        escort = car;
        escortPlace = place;
        // Lets the hook put the car in place, and the game notice it, before the caller goes on.
        game.Wait(0.1);
    }

    bool RaceStarts(double within) { return game.WaitUntil(GP::OnRaceMode, within); }

    // Format turns doubled braces into single ones, so the player starts from {"km": 30, "res":
    // {"coin": 20000}}.
    Session game{{.player = Format(R"({{"km": 30, "res": {{"coin": {}}}}})", kCoins)}};
    Ref<Object> escort;
    Vec3 escortPlace;
};

TEST_F(FreeRiders, ThreeNamedPlayersDriveAndShowTheirLabelsOnlyNearby) {
    RideOnline();
    ASSERT_EQ(Count(Others()), 3);
    std::vector<Vec3> starts;
    for (const Object* car : Others()) {
        EXPECT_TRUE(IsShown(car));
        EXPECT_NE(SpecOf(*car)->Name, "");
        EXPECT_EQ(LabelOf(*car).nameTxt->text, SpecOf(*car)->Name);
        starts.push_back(car->Position());
    }
    game.Wait(12);
    for (int i = 0; i < Count(starts); ++i) EXPECT_GT(Distance(Others()[i]->Position(), starts[i]), 20) << i;

    Object& car = *Others()[0];
    // Labels go by the distance from the camera, which trails the car, while Escort measures from
    // the car. With a camera 6 behind, 48.5 metres means a place 42.5 ahead.
    const float behind = Length(Flat(SpawnCar::ins()->cam->Owner().Position() - Car().Owner().Position()));
    // The limit lies between 48.5 and 51.5; the final 20 shows that a hidden label comes back.
    for (const auto& [metres, shown] : {std::pair{48.5f, true}, {51.5f, false}, {20.0f, true}}) {
        Escort(&car, {0, 0, metres - behind});
        game.Wait(2);
        EXPECT_EQ(IsShown(LabelOf(car).canvas), shown) << metres;
    }
}

TEST_F(FreeRiders, OnlyFarCarsAreBroughtBackAndEveryStartHasRoomForThem) {
    RideOnline();
    AI_CarSpawner& riders = *AI_CarSpawner::ins();
    // One car of each kind: 30 ahead is near enough to be left alone, three radii behind must be
    // fetched, and the destroyed one must not upset the search.
    Escort(Others()[0], {0, 0, 30});
    Others()[1]->SetPosition(Car().Owner().TransformPoint({0, 0, -3 * riders.radius}));
    Others()[2]->DestroyNow();
    riders.Find();
    EXPECT_LT(Distance(Others()[0]->Position(), Car().Owner().Position()), 31);
    EXPECT_LT(Distance(Others()[1]->Position(), Car().Owner().Position()), riders.radius + 6);

    // From every start of the city the search must find at least one point to bring a car back to.
    for (const Object* start : SpawnCar::ins()->points) {
        PutCar(start->Position(), start->Euler().y);
        riders.Find();
        EXPECT_FALSE(riders.trafficPoints.empty()) << start->Position().x << ", " << start->Position().z;
    }
    for (const auto& [level, cars] : {std::pair{0, 1}, {1, 2}, {5, 4}}) {
        platform::Prefs::SetInt("Graphics", level);
        EXPECT_EQ(AI_CarSpawner::OpponentsCount(), cars);
    }
}

TEST_F(FreeRiders, ARequestCostsNothingUntilItIsAcceptedAndTheWinPaysThePrize) {
    RideOnline();
    // The first car is kept from inviting, which it may do at the same touch.
    const CarSpecPtr rival = Challenges().req.opponent = SpecOf(*Others()[0]);
    Player().curCar = 50; // so outclassed a rival mostly refuses
    bool refused = false;
    for (int tries = 0; tries < 30 && !Challenges().accepted; ++tries) {
        // Away first, then beside: each try needs a fresh entry into the player's zone.
        Escort(Others()[0], {0, 0, 30});
        Escort(Others()[0], {kBeside, 0, 0});
        game.Do("wait 0.5 \n expect \"Do You Want To Race With '" + rival->Name + "'\"");
        // The second tap comes while the request is pending and must neither cancel nor restart
        // it.
        game.Do("tap REQUEST \n expect REQUESTING... \n tap ChallengeRequest \n wait 1.5 \n expect REQUESTING...");
        game.Do("absent REQUESTING... within 4.5");
        if (Challenges().accepted) break;
        game.Do("expect REFUSED \n absent REFUSED within 3.1 \n wait 0.1");
        EXPECT_EQ(Player().res.coin, kCoins);
        refused = true;
        // After one refusal the player's real car is restored, so that a later try can be
        // accepted. The test needs to see both answers.
        Player().curCar = GameManager::ins()->CurrentCar;
    }
    EXPECT_TRUE(refused);
    game.Expect("ACCEPTED");
    EXPECT_EQ(Player().res.coin, kCoins - kStake);
    // Brackets the countdown: no race after 2.9 seconds, but one by 3.1.
    EXPECT_FALSE(RaceStarts(2.9));
    ASSERT_TRUE(RaceStarts(0.2));
    ASSERT_EQ(Count(Others()), 1);
    EXPECT_EQ(SpecOf(*Others()[0]), rival);

    WinRace(game);
    game.Wait(1);
    EXPECT_EQ(Player().res.coin, kCoins - kStake + kPrize);
    EXPECT_FALSE(Challenges().OnRace());
    EXPECT_EQ(Count(Others()), 3) << "the ride's players are back";
}

TEST_F(FreeRiders, EveryLeagueMapHoldsAFreeRace) {
    RideOnline();
    Scenes::Find("Pick-ups")->SetActive(false); // they would add to the prize
    for (int map = 0; map < kRaceMapCount; ++map) {
        Challenges().final_opponent = SpecOf(*Others()[0]);
        // As the challenge's own start does, on a map of our choosing.
        GameManager::ins()->onFreeRace = true;
        LeagueRaceData race = GameManager::MatchDetails();
        race.mapId = map;
        GameManager::ins()->SetLeagueRaceData(race);
        ModeHandler::ins()->ForceStart(map);
        // Taken anew for each map, so that Coins() covers this race alone.
        const Earnings earned;
        ASSERT_TRUE(RaceStarts(1)) << map;
        ASSERT_EQ(Count(Others()), 1) << map;
        WinRace(game);
        game.Wait(1);
        EXPECT_EQ(earned.Coins(), DH::ins()->gameData.FreeRaceReward) << map;
        // An advertisement may or may not cover the results; it has to go before Continue can be
        // tapped.
        if (game.CanTap("AdClose")) game.Tap("AdClose");
        game.Do("tap Continue \n wait 1");
    }
}

TEST_F(FreeRiders, AnInvitationLapsesAndNeedsTheStake) {
    RideOnline();
    // The counterpart of the request test: with this car set as the inviter, its touch must lead
    // to an invitation and not to the request panel, which getInvited checks.
    const CarSpecPtr rival = Challenges().inc.opponent = SpecOf(*Others()[0]);
    const auto getInvited = [&] {
        for (int tries = 0; tries < 30 && !FreeRace_PanelHandler::IC_IsActive(); ++tries) {
            Escort(Others()[0], {0, 0, 30});
            Escort(Others()[0], {kBeside, 0, 0});
        }
        game.Expect("'" + rival->Name + "' Requested a race");
        EXPECT_FALSE(FreeRace_PanelHandler::RQ_IsActive());
    };
    getInvited();
    // Still there after 9.7 seconds and gone by 10.1.
    game.Do("wait 9.7 \n expect Requested \n absent Requested within 0.4");

    getInvited();
    // One coin short, 2499, must be turned down without a race. Exactly 2500 is enough further
    // down and leaves 0.
    Player().res.coin = kStake - 1;
    game.Do("wait 0.5 \n tap ACCEPT \n wait 0.5");
    game.Expect("You don't have enough money, go to the store to buy more");
    EXPECT_EQ(Notification::ins()->descriptionTxt->color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(RaceStarts(4));

    Player().res.coin = kStake;
    game.Do("tap MessageClose \n tap ACCEPT \n value res.coin 0");
    // A mission card that is open now cannot start anything.
    ModeHandler::ins()->race[ModeHandler::kSoccerMarker]->InitializeRace(true);
    game.Do("wait 1 \n tap MissionStart");
    EXPECT_FALSE(GP::MissionRunning());
    EXPECT_TRUE(RaceStarts(2.1));
}

TEST_F(FreeRiders, AChallengeThatIsCutOffDoesNotShrinkTheNextLeagueRace) {
    RideOnline();
    Challenges().final_opponent = SpecOf(*Others()[0]);
    Challenges().StartRace();
    WaitForGreenLight(game);
    // The challenge has cut the field to one opponent. Leaving in the middle skips the normal
    // finish, and the next league race must still get its full field.
    ASSERT_EQ(Count(Others()), 1);
    GP_EndGame::ins()->BackToMainMenu(); // as a lost connection does
    ASSERT_TRUE(game.WaitUntil(GameManager::IsMenu, 10));
    EnterRace(game, GameModeType::league_race);
    WaitForGreenLight(game);
    EXPECT_GT(Count(Others()), 1);
}

TEST_F(FreeRiders, ChasingPoliceArrestOnlyASlowPlayer) {
    RideWithPolice();
    ASSERT_GE(Count(Others()), 1);
    EXPECT_LE(Count(Others()), 3);
    for (const Object* car : Others()) {
        EXPECT_TRUE(IsShown(car));
        EXPECT_THAT(SpecOf(*car)->Name, testing::MatchesRegex("POLICE #[0-9]"));
    }
    const Arresting& arrest = *Arresting::ins();
    const Ref<Object> police = Others()[0];
    Escort(police, {kBeside, 0, 0});
    game.Wait(1);
    EXPECT_EQ(arrest.Fill(), 0) << "a patrol arrests nobody";

    // The car leaves the zone before its mode changes, so that it enters again as a chaser.
    Escort(police, {0, 0, -30});
    DriverOf(*police).CopsChaseMode();
    Escort(police, {kBeside, 0, 0});
    const art::Place straight = art::World().city.straightStart;
    const auto holdSpeed = [&](float kmh, double seconds) {
        // The comma expression always yields false, so WaitUntil runs for its full time and the
        // car is put back on the same spot, at the same speed, each time.
        const auto hold = [&] { return PutCar(straight.position, straight.yaw, kmh), false; };
        game.WaitUntil(hold, seconds);
    };
    // The limit lies between 38 and 43 km/h: below it the arrest fills up, above it the fill
    // drains until the panel is gone.
    holdSpeed(38, 1.5);
    EXPECT_GT(arrest.Fill(), 0.4f);
    game.Expect("GET ARRESTED");
    holdSpeed(43, 2.5);
    EXPECT_FALSE(IsShown(arrest.panel));
    holdSpeed(0, 4);
    EXPECT_TRUE(IsShown(arrest.arrestedPanel));

    game.Do("tap ArrestedDriveOn \n wait 5 \n absent ARRESTED");
    EXPECT_FALSE(Others().empty());
    EXPECT_FALSE(SpawnCar::ins()->IsCopsOnChase());
}

TEST_F(FreeRiders, AnArrestFailsAChaseMissionWithoutExperience) {
    EnterFreeRide(game);
    BeginMission(game, GP_Type::freight);
    const Earnings earned;
    Escort(Others()[0], {kBeside, 0, 0});
    // The player stands still beside the police, and the mission must fail between 1.8 and 3.3
    // seconds.
    EXPECT_FALSE(MissionEnds(game, 1.8));
    ASSERT_TRUE(MissionEnds(game, 1.5));
    EXPECT_FALSE(GP::ins()->OnSuccess);
    game.Wait(1);
    EXPECT_EQ(earned.Xp(), 0);
    EXPECT_FALSE(IsShown(Arresting::ins()->panel) || IsShown(Arresting::ins()->arrestedPanel));
}

TEST_F(FreeRiders, AnEmoteFloatsOverTheCarForTenSecondsFromTheLastOne) {
    EnterFreeRide(game);
    const CarsCanvas& label = LabelOf(Car().Owner());
    game.Do("tap HudEmotes \n wait 0.5 \n tap EmoteHi \n wait 6");
    EXPECT_TRUE(IsShown(label.MessagePanel));
    EXPECT_THAT(Communicate::ins()->msgs[0].en, testing::Contains(label.messageTxt->text));
    EXPECT_LT(Distance(label.Owner().Position(), Car().Owner().Position() + kUp * 2.5f), 0.01f);

    // The second emote comes about 6.5 seconds after the first. Its 9.8 seconds reach far past the
    // first one's ten, so the label still showing proves that the time starts again.
    game.Do("tap HudEmotes \n wait 0.5 \n tap EmoteThanks \n wait 9.8");
    EXPECT_TRUE(IsShown(label.MessagePanel));
    EXPECT_THAT(Communicate::ins()->msgs[5].en, testing::Contains(label.messageTxt->text));
    game.Wait(0.3);
    EXPECT_FALSE(IsShown(label.MessagePanel));

    // The shorter of the two language lists counts, so each kind has at least four texts in both.
    for (const ComMessage& kind : Communicate::ins()->msgs) EXPECT_EQ(Min(Count(kind.en), Count(kind.fa)), 4);
}

} // namespace
} // namespace ruvo::driving
