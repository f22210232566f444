#pragma once

#include "scenes/menu/MenuShell.h"

namespace ruvo::scenes {

/// Every screen of the shop and the rewards, with their entries in the main menu.
void BuildStore(const MenuShell& shell);
/// The shop over a drive: only gold and coins.
void BuildDrivingShop(Object& parent);

// The parts of `BuildStore`.

void BuildChestReveal(Object& screens);
void BuildInventory(const MenuShell& shell);
/// Fills the inventory's shelf with the three slots.
void BuildLeagueChests(const MenuShell& shell, Object& shelf);
void BuildDailyRewards(const MenuShell& shell);
void BuildSeasonPass(const MenuShell& shell);
void BuildLuckyWheel(const MenuShell& shell);
void BuildFestival(const MenuShell& shell);
/// Last: its tabs hold labels of the chests' and the wheel's handlers.
void BuildShop(const MenuShell& shell);

} // namespace ruvo::scenes
