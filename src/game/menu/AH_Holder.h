#pragma once

#include "engine/core/Manager.h"
#include "game/menu/Badges.h"

namespace ruvo {

/// The second set of badges: the quests button, the league's rewards and the season pass.
class AH_Holder : public Manager<AH_Holder>, public Badges {
public:
    enum Slot { kQuest, kLeagueRewards, kLeagueRewardsMenu, kSeasonRewards, kSlots };

    AH_Holder() : Badges(kSlots) {}

    void Quest(int v) { AddToCount(kQuest, v); }
    void LeagueRewards(int v) { AddToCount(kLeagueRewards, v); }
    void LeagueRewardsMenu(int v) { AddToCount(kLeagueRewardsMenu, v); }
    void SeasonRewards(int v) { AddToCount(kSeasonRewards, v); }
};

} // namespace ruvo
