/*
 * Stores race results, chests and VIP status in the account, and keeps the shared league board.
 * Changes to the account are gathered as dotted field names and go through ChangeAccount, which
 * checks the connection, writes and reports. A refused argument is passed on as an empty list of
 * changes. After a race, Send_League_Data also enters the new total on the board: Leaderboard
 * reads and sorts it, LeagueRules::Enter places the row, and SendLeaderboardData_Do stores the
 * list.
 */
#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "game/backend/LeagueRules.h"
#include "game/backend/Mongo.h"
#include "game/gameplay/GameManager.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/Messages.h"

namespace ruvo {
namespace {

constexpr const char* kChestTimer = "leagueData.chests.chestsTimer";

// Measures against the chests of a default-built record, so no account data is needed.
bool IsSlot(int slot) { return InRange(SD_Chests{}.chests, slot); }
// Slot 2 gives "leagueData.chests.chests.2", which addresses that one element.
std::string ChestIn(int slot) { return Format("leagueData.chests.chests.{}", slot); }
std::string StatusOf(int slot) { return Format("leagueData.chests.chestStatus.{}", slot); }

} // namespace

Routine Mongo::FindOpponent_HandlePoints(Completion completion) {
    if (!Ready(completion)) co_return;
    // Runs before the copy below, so the values sent include what it changed. Ready comes earlier,
    // so nothing is touched when offline.
    DH::ins()->SetLeaguePointsTemp();
    const SD_League league = DH::ins()->serverData.leagueData;
    Changes changes;
    changes.emplace_back("leagueData.points", ToJson(league.points));
    changes.emplace_back("leagueData.totalRace", ToJson(league.totalRace));
    // The local save waits for the acknowledged write.
    const Completion saveThenReport = [completion](bool ok, int msg) {
        if (ok) DH::ins()->Save();
        completion(ok, msg);
    };
    co_await ChangeAccount(saveThenReport, changes, Msg::kSomethingWentWrong);
}

// The new total is worked out once and used for the account, the local copy and the board, so the
// three agree.
Routine Mongo::Send_League_Data(Completion completion, int points, int position, int boxId, int boxSlot) {
    const SD_League league = DH::ins()->serverData.leagueData;
    const int total = LeagueRules::TotalAfterRace(league.points, points, GameManager::ins()->League_points_temp);
    Changes changes;
    changes.emplace_back("leagueData.points", ToJson(total));
    // Positions start at 1 and the wins at 0, so second place raises "leagueData.wins.1". A
    // position outside the list changes no win count, but the points are still stored.
    if (position >= 1 && position <= Count(league.wins)) {
        changes.emplace_back(Format("leagueData.wins.{}", position - 1), ToJson(league.wins[position - 1] + 1));
    }
    // Only the winner gets a chest; an invalid slot drops the chest and not the rest of the
    // result.
    if (position == 1 && IsSlot(boxSlot)) changes.emplace_back(ChestIn(boxSlot), ToJson(boxId));
    // Local points and the board follow only after the account was written, so a failed write
    // leaves both unchanged.
    const Completion enterThenReport = [this, completion, total](bool ok, int msg) {
        if (ok) {
            DH::ins()->serverData.leagueData.points = total;
            SendLeaderboardData(GameManager::ins()->League_MyLeague, total);
        }
        completion(ok, msg);
    };
    co_await ChangeAccount(enterThenReport, changes, Msg::kSomethingWentWrong);
}

// The status and the timer travel in one update. A bad slot becomes an empty list, which
// ChangeAccount refuses.
Routine Mongo::OpenChest(Completion completion, int chestId, int chestValue, double chestTime) {
    const Changes changes{{StatusOf(chestId), ToJson(chestValue)}, {kChestTimer, ToJson(chestTime)}};
    return ChangeAccount(completion, IsSlot(chestId) ? changes : Changes{}, Msg::kSomethingWentWrong);
}

// Writes the same value to the slot's chest and to its status.
Routine Mongo::ChestRewards(Completion completion, int chestId, int chestValue) {
    const Changes changes{{ChestIn(chestId), ToJson(chestValue)}, {StatusOf(chestId), ToJson(chestValue)}};
    return ChangeAccount(completion, IsSlot(chestId) ? changes : Changes{}, Msg::kSomethingWentWrong);
}

Routine Mongo::UpdateChestTimer(Completion completion, double timer) {
    return ChangeAccount(completion, {{kChestTimer, ToJson(timer)}}, Msg::kSomethingWentWrong);
}

// Accepts only the first id of vipChecker. Another id is refused with the general message;
// kVipProblem is reported when the write fails.
Routine Mongo::SetVIP(Completion completion, int id) {
    const Changes changes{{"vip", ToJson(id)}};
    return ChangeAccount(completion, id == DH::ins()->gameData.vipChecker[0] ? changes : Changes{}, Msg::kVipProblem);
}

void Mongo::Leaderboard(const CompletionWith<League_Leaderboard>& completion, int /*id*/) {
    if (!Ready([&completion](bool, int msg) { completion(false, msg, {}); })) return;
    const auto board = Find<League_Leaderboard>(league_leaderboard, BoardKey());
    if (!board) return completion(false, Msg::kSomethingWentWrong, {});
    completion(true, Msg::kDone, SortLeaderboard(*board));
}

// The lambda may capture by reference because Leaderboard calls it before returning. When the row
// earns no place or the board cannot be read, nothing is written.
void Mongo::SendLeaderboardData(int id, int point) {
    League_Leaderboard_Item row = DH::ins()->GetMyLeagueLeaderboardData();
    row.points = point;
    const auto enter = [&](bool, int, std::optional<League_Leaderboard> board) {
        if (board && LeagueRules::Enter(*board, row)) StartRoutine(SendLeaderboardData_Do(*board, id));
    };
    Leaderboard(enter, id);
}

// Takes its own copy of the board, since it may still be retrying after SendLeaderboardData has
// returned. The outcome is not reported.
Routine Mongo::SendLeaderboardData_Do(League_Leaderboard board, int /*id*/) {
    Write write{league_leaderboard, BoardKey()};
    write.changes.emplace_back("Lists", ToJson(board.Lists));
    if (isInitialize) co_await Perform(write);
}

League_Leaderboard Mongo::SortLeaderboard(League_Leaderboard board) {
    LeagueRules::Sort(board);
    return board;
}

int Mongo::GetLeaderMatchUID(const League_Leaderboard& board) {
    return LeagueRules::RowOf(board, DH::ins()->serverData.uniqId);
}

} // namespace ruvo
