#pragma once

namespace ruvo {

/// The mode of the current play.
enum class GameModeType { freeRide_offline, freeRide_online, league_race, versus_race, local, tutorial };

/// How the player steers on a touch screen.
enum class ControllerType { buttons, wheel, gyro, test };

} // namespace ruvo
