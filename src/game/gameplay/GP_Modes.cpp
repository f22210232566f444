/*
 * Runs a mission marker, from the car driving in to the mission's start and the clean-up after it.
 * The trigger handlers track whether the player's car is inside and open or close the card through
 * GP. InitializeRace either offers the record as it was armed or first overwrites it from the game
 * state, then hands it to GP together with this marker. ResetData brings the marker back and
 * clears its track when the mission is over.
 */
#include "game/gameplay/GP_Modes.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GP_EndGame.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/RaceObstacle.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/vehicle/Kovra_AIWaypointsContainer.h"
#include "game/world/FreeRace_PanelHandler.h"
#include "game/world/MiniMap_Icons.h"

namespace ruvo {

namespace {

/// League and versus races start by themselves.
bool MayOffer(const Collider& other) {
    return other.Tag() == Tags::kCurrentCar && !GameManager::IsLeagueMode() && !GameManager::IsVersusMode();
}

// The order decides where modes overlap: a free race pays its own reward even if another mode is
// on. Only the league amount is scaled by car class here.
int RaceReward() {
    const GameData& content = DH::ins()->gameData;
    const GameManager& game = *GameManager::ins();
    if (game.onFreeRace) return content.FreeRaceReward;
    if (GameManager::IsVersusMode()) return At(content.versus_betCost, game.betId);
    const int coins = At(content.FR_RaceReward, content.League_RaceReward);
    return GameManager::IsLeagueMode() ? GP_Modes::ScaledByCarClass(coins) : coins;
}

} // namespace

int GP_Modes::ScaledByCarClass(int coins) {
    // The cast drops the fraction: 101 coins at a factor of 1.5 give 151.
    return static_cast<int>(static_cast<float>(coins) * DH::ins()->PrizePercent());
}

void GP_Modes::OnCreate() {
    // With three routes the upper bound is 2. With none, Max keeps it at 0 instead of -1.
    data.race.wpIndex = CF::GetRandomValue(0, Max(0, Count(data.race.wp) - 1));
    for (Kovra_AIWaypointsContainer* route : data.race.wp) route->Initialize();
}

void GP_Modes::OnTriggerEnter(Collider& other) {
    if (!MayOffer(other)) return;
    // Remembered even if no card can open now, so that OfferWhereTheCarStands can be called again
    // later.
    carInside_ = true;
    OfferWhereTheCarStands();
}

void GP_Modes::OnTriggerExit(Collider& other) {
    if (!MayOffer(other)) return;
    carInside_ = false;
    GP::ins()->SetPanel(false);
}

void GP_Modes::OfferWhereTheCarStands() {
    const auto* challenges = FreeRace_PanelHandler::ins();
    // The markers come back at the end of a mission, around a car that may still stand in one: its card waits
    // until the result is closed.
    const auto* result = GP_EndGame::ins();
    if (!carInside_ || (challenges && challenges->OnRace()) || (result && IsShown(result->endPanel))) return;
    InitializeRace(true);
}

void GP_Modes::InitializeRace(bool needPanel) {
    if (GP::MissionRunning()) return;
    if (GameManager::ins()->onFreeRace) data.type = GP_Type::race;
    // With a card the record stays as it was armed; without one, lap, distance, weather, racers
    // and coins are replaced before GP reads them.
    if (!needPanel) TakeRaceSetUp();
    GP::ins()->Initialize(data, *this, needPanel);
}

// Unlike InitializeRace, this neither checks for a running mission nor touches the record.
void GP_Modes::ForceInitialize() { GP::ins()->Initialize(data, *this, false); }

void GP_Modes::TakeRaceSetUp() {
    const GameManager& game = *GameManager::ins();
    const bool duel = game.onFreeRace || GameManager::IsVersusMode() || GameManager::IsTutorial();
    data.SetLap(game.leagueData.lap);
    data.distance = game.leagueData.KM;
    data.dayTime = game.leagueData.dayTime;
    data.weather = game.leagueData.weather;
    data.difficulty = game.leagueData.trafic;
    data.SetTotalRacer(duel ? 1 : 4);
    data.SetCoin(RaceReward());
}

void GP_Modes::SetMiniMapIcon(int id) {
    // Offer passes the GP_Type value as the id, so miniMapSprites must be in the order of that
    // enum.
    const TexturePtr picture = At(data.miniMapSprites, id);
    if (icon) icon->SetIcon(picture);
    if (missionIcon) missionIcon->sprite = picture;
}

void GP_Modes::ResetData() {
    // The marker gives way to its checkpoints during a mission, so it is switched on again here.
    Owner().SetActive(true);
    DeactiveObstacle();
    CPs(false);
}

void GP_Modes::CPs(bool shown) { ShowAll(data.Cps(), shown); }

void GP_Modes::ActiveObstucle() {
    for (RaceObstacle* jump : waypoints) jump->Active(RaceObstacleType::Jump);
    for (RaceObstacle* barrel : Barrels) barrel->Active(RaceObstacleType::Barrel);
    for (RaceObstacle* pad : speeds) pad->Active(RaceObstacleType::Speed);
}

void GP_Modes::DeactiveObstacle() {
    for (const auto* group : {&waypoints, &Barrels, &speeds}) {
        for (RaceObstacle* obstacle : *group) obstacle->DeactiveAll();
    }
}

} // namespace ruvo
