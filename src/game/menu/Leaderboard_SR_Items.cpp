/*
 * Each reward compares its threshold with the player's league points, shows whether it can be
 * claimed, and keeps the menu's badges in step. A tap passes the local checks before the server is
 * asked, and a granted claim runs the set-up again as claimed.
 */
#include "game/menu/Leaderboard_SR_Items.h"

#include "engine/ui/Animator.h"
#include "game/gameplay/GameManager.h"
#include "game/menu/AH_Holder.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/Notification.h"

namespace ruvo {
namespace {

int LeaguePoints() { return DH::ins()->serverData.leagueData.points; }

} // namespace

void Leaderboard_SR_Items::Initialize(bool isClaimed, int index) {
    if (!GameManager::IsMenu()) return;
    id = index;
    claimed = isClaimed;
    SetShown(claimedObj, claimed);
    const bool ready = !claimed && LeaguePoints() >= points;
    PlayState(anim, ready ? "0" : "1");
    SetAlerted(ready);
}

void Leaderboard_SR_Items::SetAlerted(bool on) {
    auto* badges = AH_Holder::ins();
    // Only a change of state moves the badges, so setting up the same ready reward twice does not
    // count it twice.
    if (std::exchange(alerted, on) == on || !badges) return;
    badges->LeagueRewards(on ? 1 : -1);
    badges->LeagueRewardsMenu(on ? 1 : -1);
}

void Leaderboard_SR_Items::Click() {
    if (onClaiming) return;
    if (claimed) return Notification::Failure(Msg::kAlreadyClaimed);
    if (LeaguePoints() < points) return Notification::Failure(Msg::kNeedMoreTrophies);
    Do();
}

void Leaderboard_SR_Items::Do() {
    // Further taps are ignored until the answer. A refusal clears this too, so the player can try
    // again.
    onClaiming = true;
    // The server has marked it as claimed by the time of the answer, so the grant must not depend on this screen.
    const auto onAnswer = [self = Ref(this), reward = Reward::OfPassItem(type, value)](bool granted) {
        if (granted) reward.Grant(DH::ins()->gameData.check);
        if (!self) return;
        self->onClaiming = false;
        // Redrawing as claimed also takes the reward off the badges.
        if (granted) self->Initialize(true, self->id);
    };
    DH::ins()->League_CollectRewards(onAnswer, id);
}

} // namespace ruvo
