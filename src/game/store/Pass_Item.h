#pragma once

#include "game/store/Badge.h"
#include "game/store/Reward.h"
#include "game/store/StoreParts.h"

namespace ruvo {

/// One reward of the season, on the free track or on the pass track.
class Pass_Item : public Component {
public:
    PassItemType type = PassItemType::Coin;
    /// The season XP at which it is reached.
    int xp = 0;
    int value = 0;
    bool isPass = false;
    int id = 0;
    bool claimed = false;
    Badge alerted{BadgeKind::SeasonReward};
    Ref<Object> claimedObj;
    /// "0" while it can be claimed, "1" when it just was, "2" at rest.
    Ref<Animator> anim;

    void Initialize(bool c, int index);
    /// Reached, not taken, and on a track that the player has.
    bool CanClaim() const;
    void OnPointerClick();
};

} // namespace ruvo
