/*
 * Runs the player's side of the league and the season: points staked on a race, points by
 * finishing place, season XP and driven distance. Season resets and reward claims go to the
 * server, and local data changes only once a reply confirms them. Reply handlers use this object,
 * so they are wrapped in WhileAlive.
 */
#include "engine/core/Lists.h"
#include "game/gameplay/GameManager.h"
#include "game/playerdata/Amounts.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/Client.h"
#include "game/playerdata/DH.h"

namespace ruvo {
namespace {

constexpr int kLargestStake = 30;
constexpr float kKmPerTick = 0.01f;

struct PointRange {
    int lowest, highest;
};
/// From first place to fifth.
constexpr std::array<PointRange, 5> kPlacePoints = {{{28, 33}, {10, 14}, {2, 6}, {-14, -10}, {-33, -28}}};

} // namespace

// Takes the stake out of the points before the race and notes it in the game manager. From 100
// points, 30 are staked and 70 stay; from 12, all 12 are staked; a negative total becomes 0 with
// no stake.
void DH::SetLeaguePointsTemp() {
    SD_League& league = serverData.leagueData;
    const int stake = Clamp(league.points, 0, kLargestStake);
    league.points = Max(league.points, 0) - stake;
    AddTo(league.totalRace, 1);
    if (auto* game = GameManager::ins()) game->League_points_temp = stake;
    Save();
}

int DH::GetLeaguePoints(int place) {
    // Places count from 1, so 0 and 6 both give 0 points.
    if (place < 1 || place > Count(kPlacePoints)) return 0;
    return CF::GetRandomValue(kPlacePoints[place - 1].lowest, kPlacePoints[place - 1].highest);
}

void DH::ResetLeagueSeason(std::function<void(bool)> callback) {
    auto onReply = [this, callback = std::move(callback)](bool err, const std::string& data) {
        const auto reply = Client::Reply<Response_Pack_10>(err, data);
        const bool done = reply && reply->con;
        // Replaces the whole record, so the marks for collected rewards go back to their defaults
        // along with the new season.
        if (done) serverData.rewards = {.season = reply->season};
        // The callback is dropped if the player has left the menu by the time the reply arrives.
        if (GameManager::IsMenu()) callback(done);
    };
    const Pack_9 pack{"ResetLeagueSeason", serverData.deviceId, serverData.uniqId};
    Client::Request(WhileAlive(std::move(onReply)), pack.methodName, pack, false, false);
}

void DH::League_CollectRewards(std::function<void(bool)> callback, int id) {
    auto onReply = [this, id, callback = std::move(callback)](bool err, const std::string& data) {
        const auto reply = Client::Reply<Response_Pack_10>(err, data);
        // An id outside the reward list counts as a failure even if the server agreed.
        const bool done = reply && reply->con && InRange(serverData.rewards.list, id);
        if (done) serverData.rewards.list[id] = 1;
        callback(done);
    };
    const Pack_10 pack{"League_CollectRewards", serverData.deviceId, serverData.uniqId, id};
    Client::Request(WhileAlive(std::move(onReply)), pack.methodName, pack, true, false);
}

League_Leaderboard_Item DH::GetMyLeagueLeaderboardData() const {
    const SD_League& league = serverData.leagueData;
    return {0, serverData.nickName, serverData.uniqId, league.points, league.totalRace, league.wins};
}

void DH::SP_AddXP(int xp) {
    if (playerData.sp.time <= CF::GetCurTime()) return;
    // Widened to long long so that doubling cannot overflow: 60 XP become 120 with the pass.
    AddTo(playerData.sp.xp, playerData.sp.havePass ? 2LL * xp : xp);
    SP_Initialize();
}

void DH::AddKM(bool needSave) {
    playerData.km += playerData.vip.doubleKM ? 2 * kKmPerTick : kKmPerTick;
    if (needSave) Save();
}

void DH::AddKM(double dis) {
    // One NaN or infinity would stay in the total for good and spoil each later distance check.
    if (std::isfinite(dis)) playerData.km += dis;
    Save();
}

} // namespace ruvo
