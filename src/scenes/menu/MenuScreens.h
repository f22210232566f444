#pragma once

#include "scenes/menu/MenuShell.h"

/// The builders of the menu's frame and of its smaller screens.
namespace ruvo::scenes {

/// The navigator, the headers and the main menu.
MenuShell BuildMenuShell();
void BuildModesScreen(const MenuShell& shell);

void BuildNameDialog(const MenuShell& shell);
void BuildAvatarDialog(const MenuShell& shell);
void BuildQuitDialog(const MenuShell& shell);
void BuildRateDialog(const MenuShell& shell);

void BuildLeaderboardScreen(const MenuShell& shell);
/// Opens the leaderboard with the bottom banner under it; its close hides the banner again.
void OpenLeaderboard();
void BuildSeasonTrackScreen(const MenuShell& shell);

/// Tells the tutorial which screens of the menu a hint must not interrupt.
void WatchMenuForHints(const MenuShell& shell);

} // namespace ruvo::scenes
