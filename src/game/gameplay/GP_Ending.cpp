/*
 * Ends a mission: clears the scene, settles the result and puts the player back into the ride.
 * ReportMissionResult stores the outcome and calls ResetData, which runs the steps in order. A
 * restart or a tutorial step leaves ResetData after the clearing, so neither pays a reward nor
 * opens the end panel. The flags OnSuccess, isSurrendered and isRestart carry the reason for the
 * ending into those steps and must be set before it begins.
 */
#include "game/backend/WG.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GP_EndGame.h"
#include "game/gameplay/GP_Modes.h"
#include "game/gameplay/GP_Race.h"
#include "game/gameplay/GP_Soccer.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/Gameplay_PanelHandler.h"
#include "game/gameplay/MissionRule.h"
#include "game/gameplay/ModeHandler.h"
#include "game/gameplay/NavigationArrow.h"
#include "game/gameplay/PosHandler.h"
#include "game/gameplay/SoccerBall.h"
#include "game/gameplay/SpawnCar.h"
#include "game/menu/TutorialHandler.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/Notification.h"
#include "game/playerdata/SFXHandler.h"
#include "game/world/Arresting.h"

namespace ruvo {

namespace {

constexpr int kNoPlace = 5;

} // namespace

void ReportMissionResult(bool success) {
    if (!GP::MissionRunning()) return;
    // Stored first, because ResetData settles the reward by it.
    GP::ins()->OnSuccess = success;
    GP::ins()->ResetData();
}

void GP::ForceFailed() {
    if (!onRace) return;
    // Raised before the rule fails, since ResetData reads and clears it.
    isSurrendered = true;
    raceHandler->ForceFailed();
}

void GP::ResetData() {
    // Read before ClearScene, which cancels a running countdown; afterwards there would be no
    // telling whether the traffic needs restarting.
    const bool trafficStopped = OnCountDown;
    ClearScene();
    // Cleared ahead of the early return, so a restart doesn't pass its surrender on to the next
    // attempt.
    const bool surrendered = std::exchange(isSurrendered, false);
    if (isRestart || SettleTutorial()) return;

    // Settling reads the type and prizes of the current record, so it comes before the modes are
    // initialised again.
    Settle(surrendered);
    ReturnToFreeRide();
    if (trafficStopped) RestartTraffic();
}

void GP::ClearScene() {
    SpawnCar& spawner = *SpawnCar::ins();
    spawner.SetFlyButton(DH::ins()->GetFly());
    on2Nitro = false;
    SetOnRace(false);
    PosHandler::ins()->Stop();
    clock_.Stop();
    if (OnCountDown) CancelCountDown();

    spawner.ResetOpponents();
    DisableAllModes(kAllModes);
    ShowAll(ParkingsWP, false);
    InitializeCpsArrows(false);
    if (auto* arrow = NavigationArrow::ins()) arrow->InitializeRace(false);
    spawner.SetMiniMapIcon(true);
    raceHandler->ResetData();
    GameManager::ins()->StopSound();
    spawner.ResetButton(true);
    ShowSoccer(false);
    if (spawner.ball) spawner.ball->ResetPosition();
    IgnoreCollision(false);
    IgnoreAssetCollision(false);
    if (auto* arrest = Arresting::ins()) arrest->ResetAll();
    ShowAll(missionDetails, false);
}

bool GP::SettleTutorial() {
    auto* tutorial = TutorialHandler::ins();
    const bool firstRace = TutorialHandler::Get(TutorialStep::kRace);
    if (!tutorial || !(firstRace || TutorialHandler::Get(TutorialStep::kMission))) return false;

    // The race step asks for first place, whatever OnSuccess says; the mission step goes by
    // OnSuccess. A miss restarts the same match and leaves the step unchanged.
    if (firstRace ? GP_Race::ins()->playerFinalPos == 1 : OnSuccess) {
        TutorialHandler::Set(firstRace ? TutorialStep::kMission : TutorialStep::kTour);
        firstRace ? tutorial->Handler_5() : tutorial->Handler_7();
        ContinueGame();
    } else {
        RestartTutorialMatch();
        Notification::Failure(firstRace ? Msg::kFinishFirst : Msg::kBringCargo);
    }
    return true;
}

// Whole-number halving: a prize of 101 pays 101 for first place, 50 for second and 0 for the rest.
int GP::LeagueResource(int place, int prize) { return place == 1 ? prize : (place == 2 ? prize / 2 : 0); }

void GP::Settle(bool surrendered) {
    const bool race = GpType() == GP_Type::race;
    const bool tie = GpType() == GP_Type::soccer && GP_Soccer::ins()->onTie;
    const int place = race && !surrendered ? GP_Race::ins()->playerFinalPos : kNoPlace;
    // Races pay by place and other missions by OnSuccess. A tied soccer match counts as half a
    // prize, and only if OnSuccess is set.
    const auto earned = [&](int prize) {
        if (race) return LeagueResource(place, prize);
        return OnSuccess ? (tie ? prize / 2 : prize) : 0;
    };

    DH& data = *DH::ins();
    int points = data.GetLeaguePoints(place);
    // With 4 points stored, a change of -6 would end at -2, so the change becomes minus
    // League_points_temp instead. A sum of exactly 0 is treated the same way.
    if (points + data.serverData.leagueData.points <= 0) points = -GameManager::ins()->League_points_temp;

    if (auto* draw = WG::ins(); draw && !surrendered) draw->SetGiftData();
    SFXHandler::Buttons(OnSuccess ? Sfx::kSuccess : Sfx::kFailure);
    GP_EndGame::ins()->Do(OnSuccess, earned(raceData->Coin()), earned(raceData->Gem()), surrendered, points, place);
}

void GP::ReturnToFreeRide() {
    // No road leads back from a race track.
    const bool inCity = GameManager::IsFreeRide() || GameManager::LocalMode();
    if (inCity && GpType() == GP_Type::race) PlacePlayerAt(At(raceData->transforms.startPos, 0));
    if (!GameManager::IsFreeRide()) return;

    ModeHandler::ins()->Initialize(0);
    SpawnCar::ins()->BringFreeRiders();
}

void GP::RestartMatch() {
    if (!onRace) return;
    // Set before ForceFailed, so that ResetData stops after clearing the scene and the abandoned
    // attempt is not settled.
    isRestart = true;
    ForceFailed();
    RestartTutorialMatch();
}

void GP::RestartTutorialMatch() {
    isRestart = true;
    CancelCountDown();
    SetShown(startRacePanel, true);
    Initialize(*raceData, *raceHandler, false);
    if (auto* pause = Gameplay_PanelHandler::ins()) pause->Resume();
}

} // namespace ruvo
