#pragma once

#include "engine/core/Manager.h"
#include "engine/core/ObjectList.h"
#include "engine/ui/Fwd.h"
#include "game/playerdata/ServerData.h"

namespace ruvo {

class GiftWinnersItem;
class Leaderboard_Item;

/// The season's standings, fetched when the panel opens, and the winners of the season before.
class Leaderboard : public Manager<Leaderboard> {
public:
    Ref<Object> leaderboardPanel;
    /// "1" on the selected tab, "2" on the other.
    std::vector<Ref<Animator>> tab_anim;
    Ref<ui::Text> timer;
    std::vector<Ref<Leaderboard_Item>> leaderItems;
    std::vector<Ref<GiftWinnersItem>> items;
    /// The winners' headers: 0 and 1 for the Iranian stores, 2 and 3 for the other.
    ObjectList lastWinners;
    std::vector<League_Leaderboard_Item> responseData;
    int league_LastId = 0;
    int tab_LastId = 0;
    /// Seconds to the season's end.
    double currentTimer = 0;

    /// Asks the server for the standings.
    void Show(int league);
    void MyLeague();
    void TopLeague();
    void OpenPanel();
    void ClosePanel();
    void ChangeTab(int id);
    /// Redraws the selected tab.
    void ChangeTab();
    void ShowAds(bool shown);
    void WinnersInitialize(const std::vector<WinnerData_Item>& winner);
    /// Publishes the last standings as the winners' list; an operator's action.
    void SetWinnerData();

    /// "END OF SEASON", or the time that is left.
    static std::string SeasonClock(double secondsLeft);

    void OnFrame() override;

private:
    void ShowStandings(const League_Leaderboard& standings, int league);
};

} // namespace ruvo
