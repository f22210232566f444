#pragma once

#include "game/playerdata/ServerData.h"

/// How the back end keeps the league, whether it is reached through its server or its database.
namespace ruvo::LeagueRules {

/// The total after a race that gave `racePoints`, with the `stake` paid back. A result too good to be true counts as
/// a loss.
int TotalAfterRace(int held, int racePoints, int stake);

/// Highest points first; equals keep their order.
void Sort(League_Leaderboard& board);
/// -1 for a player who is not on it.
int RowOf(const League_Leaderboard& board, const std::string& uniqId);
/// Gives the player's row its place. A newcomer must beat the weakest row, which then drops out. False when the board
/// need not be stored.
bool Enter(League_Leaderboard& board, const League_Leaderboard_Item& row);

} // namespace ruvo::LeagueRules
