#pragma once

#include "game/playerdata/GameData.h"

namespace ruvo {

/// The document that a player starts with at the stamp `now`: no car owned, and every car in its factory look.
PlayerData MakeNewPlayer(const GameData& content, double now);

} // namespace ruvo
