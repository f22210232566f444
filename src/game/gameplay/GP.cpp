/*
 * Takes a mission from its marker to the start of its countdown. Initialize keeps the record and
 * the marker, then shows the card or goes straight to Do; Do claims the race, and DoStuff clears
 * the scene, calls SetUpMission and starts Do_CountDown. Initialize has to come first, because the
 * later steps read raceData and raceHandler. The onRace flag bars a second mission, while
 * OnCountDown bars a second setup and holds the clocks.
 */
#include "game/gameplay/GP.h"

#include <array>
#include <utility>

#include "engine/core/Format.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"
#include "game/Layers.h"
#include "game/gameplay/GP_Modes.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/SpawnCar.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/TutorialHandler.h"
#include "game/store/AdiveryHandler.h"
#include "game/vehicle/Kovra_Camera.h"
#include "game/world/FreeRace_PanelHandler.h"
#include "game/world/Traffic_CarSpawner.h"

namespace ruvo {

// Writes both copies in one step, so that GameManager and the static queries built on onRace
// cannot disagree.
void GP::SetOnRace(bool running) { GameManager::ins()->OnRace = onRace = running; }

// Only the address of the record is kept, so it has to outlive the mission. With a card nothing
// starts until its button calls Do.
void GP::Initialize(RaceData& data, GP_Modes& marker, bool withCard) {
    if (onRace) return;
    raceData = &data;
    raceHandler = marker;
    needPanel = withCard;
    if (withCard) FillCard();
    SetPanel(withCard);
    if (!withCard) Do();
}

void GP::Do() {
    if (onRace || !raceData) return;
    if (auto* challenges = FreeRace_PanelHandler::ins()) {
        // A challenge that is being answered has the first claim on the player.
        if (needPanel && challenges->OnRace()) return;
        // A mission without a card gets here even while a challenge is being answered: it does not
        // give way but closes the challenge's panel.
        challenges->ForceToClosePanel();
    }
    // Claimed before the loading screen answers, so a second press of the start button returns at
    // the top of Do. DoStuff also refuses to run without it.
    SetOnRace(true);
    auto* loading = LoadingScreen::ins();
    if (!needPanel || !loading) return DoStuff();
    loading->StartRace(WhileAlive([this](bool ready) {
        if (ready) DoStuff();
    }));
}

void GP::Do_Video() {
    auto* ads = AdiveryHandler::ins();
    if (!ads) return;
    // Do follows in both cases: a video that was not watched to the end still starts the mission,
    // just without the double nitro.
    ads->Rewarded_Show(WhileAlive([this](bool watched) {
        if (watched) on2Nitro = true;
        Do();
    }));
}

void GP::InitieButtons(bool videoAvailable) { SetShown(videoButton, videoAvailable); }

void GP::DoStuff() {
    if (!onRace || OnCountDown) return;
    if (TutorialHandler::Get(TutorialStep::kRace) && TutorialHandler::HintOpen()) return;

    SpawnCar& spawner = *SpawnCar::ins();
    if (cam) cam->Sound_ARV(false);
    spawner.SetFlyButton(false);
    spawner.ForceFlyToCar();
    // A mission tried again pays its full price again, not what the clock of the last try left of it.
    if (std::exchange(isRestart, false)) {
        // A freight offered at 400 and worn down to 100 by its clock starts again at 400. The
        // exchange above clears the flag, so the next mission is taken as a new offer.
        raceData->SetCoin(offeredCoin);
    } else {
        offeredCoin = raceData->Coin();
    }
    // Silence lasts until Do_CountDown raises the volume after its first second, or
    // CancelCountDown does.
    GameManager::ins()->ChangeMasterVolume(0);
    DisableAllModes(raceData->modesId);

    // Raised before SetUpMission, because the clocks started there stand still only while this is
    // set.
    OnCountDown = true;
    SetShown(countDownTxt, false);
    SetShown(startRacePanel, true);
    SetShown(missionPanel, false);
    if (auto* traffic = Traffic_CarSpawner::ins()) traffic->StopFind();
    spawner.ResetOpponents();
    spawner.SetMiniMapIcon(false);

    SetUpMission();
    countDown_ = StartRoutine(Do_CountDown());
}

// Each kind switches on its rule and its own HUD lines. A race leaves early with a clock that
// counts up, the two speed kinds leave without a clock, and the others fall through to the
// countdown timer at the end.
void GP::SetUpMission() {
    GP_Modes& marker = *raceHandler;
    const GP_Type type = raceData->type;
    // Hides the lines of the last mission, so it has to come before the first ShowHudLine.
    ContinueGame();
    if (OnCops() || OnPark()) SpawnCar::ins()->ResetButton(false);

    switch (type) {
    case GP_Type::race: return SetUpRace();
    case GP_Type::speed:
    case GP_Type::multySpeed:
        type == GP_Type::speed ? marker.Speed() : marker.MultySpeed();
        ShowHudLine(kHudTargetSpeed, Format("{} KM/H", raceData->TopSpeed()));
        ShowHudLine(kHudSpeed, "0 KM/H");
        return;
    case GP_Type::freight:
        marker.Freight();
        ShowHudLine(kHudReward, Format("{}", raceData->Coin()));
        break;
    case GP_Type::multyPoints: marker.MultyPoints(); break;
    case GP_Type::noDamage:
    case GP_Type::survival:
        type == GP_Type::noDamage ? marker.NoDamage() : marker.Survival();
        ShowHudLine(kHudDamage, Format("{}", DamageBudget()));
        break;
    case GP_Type::explosion:
    case GP_Type::drift:
        type == GP_Type::explosion ? marker.Explosion() : marker.Drift();
        ShowHudLine(kHudTargetPoints, Format("{}", raceData->Points()));
        ShowHudLine(kHudPoints, "0");
        break;
    case GP_Type::soccer:
        marker.Soccer();
        SP_playerScore = SP_opponentScore = 0;
        ShowSoccerScore();
        ShowSoccer(true);
        break;
    case GP_Type::park:
        marker.Park();
        Park_WPs(raceData->randomCp);
        break;
    }
    // Only a freight passes true: its reward shrinks with the time left.
    clock_ = StartRoutine(Timer(type == GP_Type::freight));
}

void GP::SetUpRace() {
    raceHandler->Race();
    clock_ = StartRoutine(NegativeTimer());
    ShowHudLine(kHudPlace, Format("1 / {}", raceData->TotalRacers()));
    ShowHudLine(kHudLap, Format("1 / {}", raceData->Laps()));
    InitializeCpsArrows(true);
    // In the league the cars drive through one another, both the player's and the opponents'.
    if (GameManager::IsLeagueMode()) IgnoreCollision(true);
    IgnoreAssetCollision(true);
}

// Ids 0, 1 and 2 give 9, 13 and 16 o'clock; an id past the list, such as 3, gives 21.
float GP::GetDayTime(int dayTime) {
    constexpr std::array kHours{9.0f, 13.0f, 16.0f};
    constexpr float kNight = 21;
    return At(kHours, dayTime, kNight);
}

// kAllModes is a marker value and not an index, so it is tested before the list is used.
void GP::DisableAllModes(int except) { except == kAllModes ? ShowAll(allModes, true) : ShowOnly(allModes, except); }

void GP::InitializeCpsArrows(bool shown) {
    if (raceData) ShowAll(raceData->transforms.cpsArrow, shown);
}

void GP::IgnoreCollision(bool ignore) {
    Physics::IgnoreLayerCollision(Layers::kOpponent, Layers::kCurrentCar, ignore);
    Physics::IgnoreLayerCollision(Layers::kOpponent, Layers::kOpponent, ignore);
    Physics::IgnoreLayerCollision(Layers::kCurrentCar, Layers::kCurrentCar, ignore);
}

void GP::IgnoreAssetCollision(bool ignore) {
    Physics::IgnoreLayerCollision(Layers::kCurrentCar, Layers::kAssetProbs, ignore);
    Physics::IgnoreLayerCollision(Layers::kOpponent, Layers::kAssetProbs, ignore);
}

void GP::OnDestroy() {
    // The scene can end in the silent first second of a countdown.
    if (auto* game = GameManager::ins(); game && OnCountDown) game->masterVolume = 1;
}

} // namespace ruvo
