/*
 * Keeps each account's league figures, chests and season rewards, and the one leaderboard that the
 * accounts share. Calls that change only the account hand `Change` a callback that edits it and
 * answers whether the request was valid. `Send_League_Data` goes on from the account to the board
 * in `Shared`, so it stores the two itself, and `Leaderboard` reads that board.
 */
#include <climits>

#include "engine/core/Lists.h"
#include "game/backend/LeagueRules.h"
#include "game/playerdata/Messages.h"
#include "server/Backend.h"

namespace ruvo::server {

Response_Pack_5 Backend::FindOpponent(const EmptyPack&) { return {true, Msg::kDone, {config_.names}}; }

Response_Pack_1 Backend::FindOpponent_HandlePoints(const Pack_3& request) {
    return Change(store_.Current(request.sd.uniqId, request.sd.deviceId), [&](Account& account) {
        account.sd.leagueData.points = LeagueRules::TotalAfterRace(request.sd.leagueData.points, 0, 0);
        account.sd.leagueData.totalRace = request.sd.leagueData.totalRace;
        return true;
    });
}

Response_Pack_6 Backend::Send_League_Data(const Pack_4& request) {
    constexpr int kBestChest = 4;
    auto account = store_.Current(request.uniqId, request.deviceId);
    if (!account) return {false, Msg::kSomethingWentWrong};
    SD_League& league = account->sd.leagueData;
    league.points = LeagueRules::TotalAfterRace(request.points, request.sdPoints, request.tempPoints);
    // Places count from 1, so finishing in place 1 adds to `wins[0]`; a figure out of range, such
    // as 0, leaves the counts alone. A count stops at `INT_MAX`, since going past it would be
    // undefined.
    if (request.position >= 1 && request.position <= Count(league.wins)) {
        int& wins = league.wins[request.position - 1];
        if (wins < INT_MAX) ++wins;
    }
    // Only chests 1 to 4 in an existing slot are placed; a `boxId` of 0 changes no slot.
    if (request.boxId >= 1 && request.boxId <= kBestChest && InRange(league.chests.chests, request.boxSlot)) {
        league.chests.chests[request.boxSlot] = request.boxId;
    }
    store_.Put(*account);

    Shared shared = Common();
    const League_Leaderboard_Item row{
        0, account->sd.nickName, account->sd.uniqId, league.points, league.totalRace, league.wins};
    if (LeagueRules::Enter(shared.board, row)) store_.Put(shared);
    return {true, Msg::kDone, league.points};
}

Response_Pack_7 Backend::Leaderboard(const EmptyPack&) {
    // The sorting and the season's figures go into this copy only, so reading the board stores
    // none of them.
    League_Leaderboard board = Common().board;
    LeagueRules::Sort(board);
    board.Seasons = Season();
    board.Timer = PeriodEnd(config_.seasonDays);
    return {true, Msg::kDone, board};
}

Response_Pack_10 Backend::ResetLeagueSeason(const Pack_9& request) {
    const Response_Pack_1 outcome = Change(store_.Current(request.uniqId, request.deviceId), [this](Account& account) {
        // A second call in the same season has to keep the list, or the marks of collected rewards
        // would be lost.
        if (account.sd.rewards.season != Season()) account.sd.rewards = {.season = Season()};
        return true;
    });
    return {outcome.con, outcome.msg, Season()};
}

Response_Pack_10 Backend::League_CollectRewards(const Pack_10& request) {
    const Response_Pack_1 outcome = Change(store_.Current(request.uniqId, request.deviceId), [&](Account& account) {
        if (!InRange(account.sd.rewards.list, request.valueId)) return false;
        account.sd.rewards.list[request.valueId] = 1;
        return true;
    });
    return {outcome.con, outcome.msg, Season()};
}

Response_Pack_1 Backend::OpenChest(const Pack_5& request) {
    return Change(store_.Current(request.uniqId, request.deviceId), [&](Account& account) {
        SD_Chests& slots = account.sd.leagueData.chests;
        if (!InRange(slots.chests, request.chestId)) return false;
        // The range was checked against `chests`, so `chestStatus` must be at least as long. One
        // timer serves all the slots, and each call overwrites it.
        slots.chestStatus[request.chestId] = request.chestValue;
        slots.chestsTimer = request.chestTime;
        return true;
    });
}

Response_Pack_1 Backend::ChestRewards(const Pack_5& request) {
    return Change(store_.Current(request.uniqId, request.deviceId), [&](Account& account) {
        SD_Chests& slots = account.sd.leagueData.chests;
        if (!InRange(slots.chests, request.chestId)) return false;
        slots.chests[request.chestId] = slots.chestStatus[request.chestId] = request.chestValue;
        return true;
    });
}

Response_Pack_1 Backend::UpdateChestTimer(const Pack_5& request) {
    return Change(store_.Current(request.uniqId, request.deviceId), [&](Account& account) {
        account.sd.leagueData.chests.chestsTimer = request.chestTime;
        return true;
    });
}

} // namespace ruvo::server
