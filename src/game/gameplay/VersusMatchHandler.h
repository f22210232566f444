#pragma once

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// The versus panel: a bet of coins, a short search, and a race against one opponent.
class VersusMatchHandler : public Manager<VersusMatchHandler> {
public:
    Ref<ui::Button> findBtn, betBtn;
    Ref<Animator> findBtnAnim;
    Ref<Object> betPanel;
    Ref<ui::Text> cost_txt, finding_txt, counter_txt;
    int betId = 0;
    bool onProggress = false; ///< a search runs
    bool opened = false;      ///< the choice of bets shows
    bool onFound = false;     ///< the bet is taken; there is no way back

    void SetBet(int id);
    void BetPanel();
    /// The start button: starts or cancels a search.
    void Find();
    /// Cancels a search that has not found its opponent.
    void ResetData();

    void OnStart() override;

private:
    int Bet() const;
    void ShowBet();
    void ShowSearching(bool searching);
    Routine Find_Do();
    Routine StartRace();

    int search_ = 0; ///< counts the cancelled searches
};

} // namespace ruvo
