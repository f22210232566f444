/*
 * Works on a board passed in by reference and keeps no state; Enter sorts before it looks for a
 * place and again once a row has changed.
 */
#include "game/backend/LeagueRules.h"

#include <algorithm>

namespace ruvo::LeagueRules {

// The sum is made in long long, so it cannot overflow before it is clamped to 0..100000. With 100
// held and a stake of 30, 20 points give 150, while 40 points count as -30 and give 100.
int TotalAfterRace(int held, int racePoints, int stake) {
    constexpr int kImpossibleResult = 35, kPenalty = -30;
    constexpr long long kMostPoints = 100'000;
    const long long result = racePoints >= kImpossibleResult ? kPenalty : racePoints;
    return static_cast<int>(std::clamp(result + held + stake, 0LL, kMostPoints));
}

void Sort(League_Leaderboard& board) {
    std::stable_sort(board.Lists.begin(), board.Lists.end(),
                     [](const auto& a, const auto& b) { return a.points > b.points; });
}

int RowOf(const League_Leaderboard& board, const std::string& uniqId) {
    const auto& rows = board.Lists;
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& item) { return item.uniqId == uniqId; });
    return row == rows.end() ? -1 : static_cast<int>(row - rows.begin());
}

bool Enter(League_Leaderboard& board, const League_Leaderboard_Item& row) {
    Sort(board);
    auto& rows = board.Lists;
    const auto beaten =
        std::find_if(rows.begin(), rows.end(), [&](const auto& item) { return item.points < row.points; });
    // A listed player's row is overwritten where it stands, so the player never appears twice. A
    // newcomer takes the last place, the weakest after the first Sort; on an empty board nothing
    // is beaten and the result is false.
    if (const int own = RowOf(board, row.uniqId); own >= 0) {
        rows[own] = row;
        if (beaten != rows.end()) std::swap(rows[own], *beaten);
    } else if (beaten != rows.end()) {
        rows.back() = row;
    } else {
        return false;
    }
    Sort(board);
    return true;
}

} // namespace ruvo::LeagueRules
