#pragma once

#include <functional>

#include "game/gameplay/GP_Type.h"
#include "game/gameplay/GameModeType.h"
#include "game/gameplay/LeagueRaceData.h"
#include "play/Session.h"

namespace ruvo {
struct RaceData;
}

/// Ways into a drive for tests and benchmarks that are not about the menu. They throw a `PlayError` when they fail.

namespace ruvo::play {

/// From the menu, or a session that has just begun, until the loading screen has gone.
void EnterFreeRide(Session& game, GameModeType mode = GameModeType::freeRide_offline);
/// Likewise a league or versus race, without search, fuel or stake. Its countdown has just begun.
void EnterRace(Session& game, GameModeType mode, const LeagueRaceData& race = {});
/// From a drive, until the menu is open.
void LeaveToMenu(Session& game);

/// In a free ride: arms a marker with a mission on a dry day, lets `adjust` change its record, and starts it without
/// the card. Soccer takes its own marker.
void StartMission(GP_Type type, const std::function<void(RaceData&)>& adjust = {}, int marker = 0);
void WaitForGreenLight(Session& game);

/// Sets the player's car down there, moving ahead at so many km/h.
void PutCar(Vec3 position, float yaw, float kmh = 0);

} // namespace ruvo::play
