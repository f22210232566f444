/*
 * Requests a league's standings and pours the reply into a fixed set of row objects, while a local
 * countdown runs to the season's end. The league asked for and the selected tab are remembered,
 * and opening the panel uses both. The last standings received stay in `responseData`, from which
 * the winners' list is later published. The winners' rows are filled separately, from data handed
 * in by the caller.
 */
#include "game/menu/Leaderboard.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LeagueHandler.h"
#include "game/menu/GiftWinnersItem.h"
#include "game/menu/Leaderboard_Item.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/Client.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/LH.h"
#include "game/playerdata/Notification.h"
#include "game/store/AdiveryHandler.h"
#include "game/store/CafePayment.h"

namespace ruvo {
namespace {

// Two empty ids would compare equal, so an entry without an id is not taken for the player's.
bool IsPlayer(const std::string& uniqId) { return !uniqId.empty() && uniqId == DH::ins()->serverData.uniqId; }

/// Fills as many rows as there are entries, and hides the others.
template <class Row, class Entry, class Show>
void FillRows(const std::vector<Ref<Row>>& rows, const std::vector<Entry>& entries, Show show) {
    // The number of rows is fixed: with 10 rows and 3 entries, rows 3 to 9 are hidden; with 12
    // entries, the last two are left out.
    for (int i = 0; i < Count(rows); ++i) {
        SetShown(rows[i].Get(), i < Count(entries));
        if (rows[i] && i < Count(entries)) show(*rows[i], entries[i], i);
    }
}

} // namespace

std::string Leaderboard::SeasonClock(double secondsLeft) {
    return secondsLeft <= 0 ? LH::DC("END OF SEASON", "پایان فصل") : CF::GetTime(secondsLeft);
}

void Leaderboard::Show(int league) {
    // Stored before the answer comes, so reopening the panel asks for the same league.
    league_LastId = league;
    const auto onReply = [this, league](bool err, const std::string& data) {
        const auto reply = Client::Reply<Response_Pack_7>(err, data);
        if (!reply) return Notification::Failure(Msg::kSomethingWentWrong);
        if (reply->con) return ShowStandings(reply->leaderboard, league);
        // A refusal by the server sends the next opening back to league 0. A reply that could not
        // be read leaves the remembered league as it was.
        league_LastId = 0;
        Notification::Failure(reply->msg);
    };
    Client::Request(WhileAlive(onReply), "Leaderboard", EmptyPack{}, true, true);
}

void Leaderboard::ShowStandings(const League_Leaderboard& standings, int league) {
    responseData = standings.Lists;
    FillRows(leaderItems, responseData, [](Leaderboard_Item& row, const League_Leaderboard_Item& entry, int i) {
        row.Set(std::to_string(i + 1), entry.nickName, std::to_string(entry.points), i, IsPlayer(entry.uniqId));
    });
    // The server gives a point in time, the countdown needs what is left of it: a stamp of 1000 at
    // time 400 leaves 600 seconds.
    currentTimer = standings.Timer - CF::GetCurTime();
    ui::SetText(timer, SeasonClock(currentTimer));
    ChangeTab(league == 0 ? 0 : 1);
}

void Leaderboard::MyLeague() { Show(LeagueHandler::ins() ? LeagueHandler::ins()->myLeague : 0); }
void Leaderboard::TopLeague() { Show(LeagueHandler::maxLeague); }

void Leaderboard::OpenPanel() {
    SetShown(leaderboardPanel, true);
    ChangeTab();
    Show(league_LastId);
}

void Leaderboard::ClosePanel() { SetShown(leaderboardPanel, false); }

void Leaderboard::ChangeTab(int id) {
    if (std::exchange(tab_LastId, id) == id) return;
    for (int i = 0; i < Count(tab_anim); ++i) PlayState(tab_anim[i], i == id ? "1" : "2");
}

// Putting -1 in place of the remembered tab gets past the early return in the other overload, so
// the states are played again for the same tab.
void Leaderboard::ChangeTab() { ChangeTab(std::exchange(tab_LastId, -1)); }

void Leaderboard::ShowAds(bool shown) { shown ? AdiveryHandler::Banner_Show() : AdiveryHandler::Banner_Hide(); }

void Leaderboard::WinnersInitialize(const std::vector<WinnerData_Item>& winner) {
    if (!GameManager::IsMenu()) return;
    FillRows(items, winner, [](GiftWinnersItem& row, const WinnerData_Item& entry, int i) {
        row.Leader_Set(std::to_string(i + 1), entry.real_name, entry.number, IsPlayer(entry.uniqId));
    });
    // Elsewhere the headers are left as they are.
    if (!CafePayment::IsIran()) return;
    for (int i = 0; i < Count(lastWinners); ++i) SetShown(lastWinners[i].Get(), i < 2);
}

void Leaderboard::SetWinnerData() {
    Log::Info("publishing {} winners", responseData.size());
    WinnerData winners;
    // Copies the standings in the order received, so the ranks carry over. Before any standings
    // have arrived the published list is empty.
    for (const League_Leaderboard_Item& entry : responseData) {
        winners.leaderboard.list.push_back({entry.uniqId, entry.nickName, std::to_string(entry.points)});
    }
    const auto onReply = [](bool err, const std::string& data) {
        if (const auto reply = Client::Reply<Response_Pack_1>(err, data))
            Log::Info("winners published: {}", reply->msg);
    };
    Client::Request(onReply, "SetLeaderWinners", winners, false, false);
}

void Leaderboard::OnFrame() {
    if (currentTimer <= 0) return;
    currentTimer -= Time::Delta();
    // The time runs on while the panel is hidden, and only the label waits. The frame that takes
    // the timer to 0 or below writes the end text, and later frames return early.
    if (IsShown(leaderboardPanel)) ui::SetText(timer, SeasonClock(currentTimer));
}

} // namespace ruvo
