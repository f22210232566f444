#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Fwd.h"
#include "game/store/Reward.h"

namespace ruvo {

/// One reward on the season's track ("SR"), claimed once a season when the league points reach it.
class Leaderboard_SR_Items : public Component {
public:
    PassItemType type = PassItemType::Coin;
    int id = 0;
    /// League points needed.
    int points = 0;
    /// The amount of tickets, coins or gold.
    int value = 0;
    Ref<Object> claimedObj;
    /// "0" while it can be claimed, "1" after.
    Ref<Animator> anim;
    bool claimed = false;
    /// The badges count it.
    bool alerted = false;
    bool onClaiming = false;

    void Initialize(bool isClaimed, int index);
    void Click();
    /// Claims it through the server.
    void Do();

private:
    void SetAlerted(bool on);
};

} // namespace ruvo
