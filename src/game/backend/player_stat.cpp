/*
 * Turns game events into counter packs that each set only their own fields, and sends them without
 * a reply handler, so a lost one is not noticed here.
 */
#include "game/backend/player_stat.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/Client.h"
#include "platform/Prefs.h"

namespace ruvo {

void player_stat::Inite() {
    constexpr const char* kDeadlineKey = "stat_uniq"; // a text, since stamps need more digits than a float has
    const double now = CF::GetCurTime();
    // A missing or unreadable deadline counts as 0 and so as a new day. The day runs 24 hours from
    // the last counted visit, not from midnight.
    const bool newDay = ParseDouble(platform::Prefs::GetString(kDeadlineKey)).value_or(0) <= now;
    if (newDay) platform::Prefs::SetString(kDeadlineKey, Format("{}", now + kSecondsPerDay));
    // The run's first call yields false and counts an active user; later calls yield true and
    // count a play instead.
    const bool returning = std::exchange(active_user, true);
    Send({.uniq_users = newDay, .active_users = !returning, .all_play = returning});
}

void player_stat::League() { Send({.league_play = 1}); }
void player_stat::Modes(int mode) { Send({.modeId = mode}); }
void player_stat::Cars(int id) { Send({.carId = id + 1}); }
void player_stat::Custom_Chest(int id) { Send({.custom_chestId = id + 1}); }
void player_stat::Custom_Car(int id) { Send({.car_chestId = id + 1}); }
void player_stat::Coins(int id) { Send({.coinId = id + 1}); }

void player_stat::Send(Pack_8 counters) {
    counters.methodName = "SendPlayerStat";
    Client::Request({}, counters.methodName, counters, false, false);
}

} // namespace ruvo
