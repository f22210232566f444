/*
 * Advances the login calendar, the daily quests and the free-video allowance in `playerData`, and
 * redraws the matching screen if there is one. The login and quest methods save their own changes,
 * whereas `FreeCoinStuff` does not call `Save`.
 */
#include "game/playerdata/DH.h"

#include "game/backend/CheckConnection.h"
#include "game/store/DailyLogin.h"
#include "game/store/DailyQuest.h"
#include "game/store/RewardTables.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

namespace {

constexpr int kVideosInARow = 3;
constexpr int kVideoPauseSeconds = 1080;

void RedrawQuest(int id) {
    if (DailyQuest* screen = DailyQuest::ins()) screen->Initialize(id);
}

} // namespace

void DH::DailyLogin_Claim() {
    PD_DailyLogin& login = playerData.dailyLogin;
    // A stored day outside the calendar is treated as day 0.
    const int day = InRange(login.collected, login.day) ? login.day : 0;
    const bool lastDay = day == kLoginDays - 1;
    // Leaving before anything has changed keeps the last day claimable once the check passes.
    if (lastDay && !CheckConnection::RequireData()) return;

    // Moved on first, so that the save which holds the reward never offers it again.
    login.time = CF::GetCurTime() + kSecondsPerDay;
    login.collected[day] = true;
    login.day = lastDay ? 0 : day + 1;
    if (lastDay) login.collected = {};
    GrantAll(Guard(), LoginRewards(day));
    Save();
    if (DailyLogin* screen = DailyLogin::ins()) screen->Initialize(login);
}

void DH::SetDailyQuest(int id, double val) {
    if (InRange(playerData.dailyQuest.list, id)) playerData.dailyQuest.list[id] += val;
    RedrawQuest(id);
    Save();
}

void DH::DailyQuest_Claimed(int id) {
    if (InRange(playerData.dailyQuest.claimed, id)) playerData.dailyQuest.claimed[id] = true;
    RedrawQuest(id);
    Save();
}

void DH::ResetDailyQuest() {
    playerData.dailyQuest = {.timer = CF::GetCurTime() + kSecondsPerDay};
    // The `double` selects the overload that takes the remaining time; an `int` would redraw a
    // single row. It must be positive, because that overload calls this method again at zero.
    if (DailyQuest* screen = DailyQuest::ins()) screen->Initialize(double{kSecondsPerDay});
    Save();
}

void DH::FreeCoinStuff() {
    // Videos 1 and 2 only count. The third clears the count and starts a pause of 1080 seconds,
    // which is 18 minutes.
    if (++playerData.freeVideoCount < kVideosInARow) return;
    playerData.freeVideoCount = 0;
    playerData.freeVideoTimer = CF::GetCurTime() + kVideoPauseSeconds;
}

} // namespace ruvo
