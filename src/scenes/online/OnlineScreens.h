#pragma once

#include "scenes/hud/Hud.h"

/// What the driving scene needs for meeting other drivers: computer players, the police and friends.

namespace ruvo::scenes {

/// The spawner of the computer players and the police. The world must stand already.
void BuildFreeRiders(Object& parent);
/// The two cards of free-race challenges.
void BuildChallengePanels(const HudShell& shell);
/// The arrest bar and the arrested panel.
void BuildArrestScreens(const HudShell& shell);
void BuildEmotePanel(const HudShell& shell);
/// Local-network play and its lobby.
void BuildLobby(const HudShell& shell);

} // namespace ruvo::scenes
