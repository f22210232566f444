/*
 * Takes a session straight into a drive by setting the game's managers directly and then playing
 * frames until the result shows. The entries into a drive wait for the menu first, and a race's
 * data is laid down before its scene loads. A mission is started on a marker of the open driving
 * scene, and the wait for the green light follows its start.
 */
#include "play/Shortcuts.h"

#include "engine/physics/Rigidbody.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GP_Modes.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/League_MatchHandler.h"
#include "game/gameplay/ModeHandler.h"
#include "game/gameplay/SpawnCar.h"
#include "game/menu/LoadingScreen.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/vehicle/Kovra_Camera.h"
#include "game/vehicle/Kovra_CarControllerV3.h"

namespace ruvo::play {

namespace {

void LoadDrivingScene(Session& game, GameModeType mode) {
    GameManager::ins()->SetMode(mode);
    LoadingScreen::ins()->SwitchMap(kDrivingScene);
    const auto loaded = [] { return CF::SceneIndex(kDrivingScene) && !IsShown(LoadingScreen::ins()->panel); };
    if (!game.WaitUntil(loaded, 10)) throw PlayError("the driving scene did not open");
}

} // namespace

void EnterFreeRide(Session& game, GameModeType mode) {
    game.WaitForMenu();
    LoadDrivingScene(game, mode);
}

void EnterRace(Session& game, GameModeType mode, const LeagueRaceData& race) {
    game.WaitForMenu();
    GameManager& state = *GameManager::ins();
    state.SetLeagueRaceData(race);
    // Both flags are set each time, so one left by an earlier race is cleared.
    state.onLeagueMode = mode == GameModeType::league_race;
    state.onVersusMode = mode == GameModeType::versus_race;
    state.opponentsName = {"Arman", "Bita", "Cyrus", "Darya"};
    state.opponentsCarsColor = {1, 9, 17, 30};
    // Opponents from an earlier race would count towards the total below.
    state.opponentsCars.clear();
    while (Count(state.opponentsCars) < League_MatchHandler::kOpponents) {
        state.opponentsCars.push_back(DH::ins()->GetRandomOpponent());
    }
    LoadDrivingScene(game, mode);
}

void LeaveToMenu(Session& game) {
    LoadingScreen::ins()->SwitchMap(kMenuScene);
    game.WaitForMenu();
}

void StartMission(GP_Type type, const std::function<void(RaceData&)>& adjust, int marker) {
    // By type; nothing arms the two chains, which keep the terms that they were authored with.
    constexpr FreeRideKind kKinds[kMissionTypeCount] = {kRaceKind,     kFreightKind, kRaceKind,     kSpeedKind,
                                                        kNoDamageKind, kRaceKind,    kSurvivalKind, kExplosionKind,
                                                        kSoccerKind,   kParkKind,    kDriftKind};
    GP_Modes& offer = *ModeHandler::ins()->race[type == GP_Type::soccer ? ModeHandler::kSoccerMarker : marker];
    // The table is indexed by the type's number, 3 giving kSpeedKind. Numbers 0, 2 and 5 share
    // kRaceKind, so the exact type is written after this call.
    offer.InitilizeFreeRideMods(kKinds[static_cast<int>(type)]);
    offer.data.type = type;
    offer.data.dayTime = 1;
    offer.data.weather = 0;
    // Runs last before the start, so its changes win over the type, day and weather set above.
    if (adjust) adjust(offer.data);
    offer.ForceInitialize();
}

void WaitForGreenLight(Session& game) {
    const auto driving = [] {
        return GP::MissionRunning() && !GP::CountingDown() && !IsShown(LoadingScreen::ins()->panel);
    };
    if (!game.WaitUntil(driving, 30)) throw PlayError("the countdown did not end");
}

void PutCar(Vec3 position, float yaw, float kmh) {
    Kovra_CarControllerV3& car = *SpawnCar::PlayerController();
    // Old motion is stopped before the move, and the new speed is set after it, because it follows
    // the car's new heading: 90 km/h becomes 25 m/s ahead.
    car.VelocityToZer();
    car.Owner().SetPose(position, Quat::FromEuler(0, yaw, 0));
    SpawnCar::ins()->cam->SetPlayerCar(&car.Owner(), &car);
    car.RB()->SetVelocity(car.Owner().Forward() * (kmh / kKmhPerMetrePerSecond));
}

} // namespace ruvo::play
