/*
 * Turns the raising or lowering of a badge into +1 or -1 on the menu's counters. `Set` chooses
 * them by kind: shop and quest kinds change a total and their own tab, while the season reward
 * changes a single counter.
 */
#include "game/store/Badge.h"

#include "game/menu/AH.h"
#include "game/menu/AH_Holder.h"

namespace ruvo {

namespace {

void CountInShop(void (AH::*tab)(int), int change) {
    AH* badges = AH::ins();
    if (!badges) return;
    badges->Shop(change);
    (badges->*tab)(change);
}

void CountInQuests(void (AH::*tab)(int), int change) {
    // The two objects are looked up separately, so a missing one does not stop the other from
    // counting.
    if (AH_Holder* menu = AH_Holder::ins()) menu->Quest(change);
    if (AH* badges = AH::ins()) (badges->*tab)(change);
}

} // namespace

void Badge::Set(bool raised) {
    // The counters are shared sums, so a repeated state has to be ignored: raising twice would add
    // 2, and lowering once would leave 1 behind.
    if (raised == raised_) return;
    raised_ = raised;
    const int change = raised ? 1 : -1;
    switch (kind_) {
    case BadgeKind::FreeChest: return CountInShop(&AH::Shop_Box, change);
    case BadgeKind::FreeCarChest: return CountInShop(&AH::Shop_CarBox, change);
    case BadgeKind::FreeTicket: return CountInShop(&AH::Shop_Ticket, change);
    case BadgeKind::SpecialOffer: return CountInShop(&AH::Shop_SpecialOffer, change);
    case BadgeKind::FreeCoin: return CountInShop(&AH::Shop_FreeCoin, change);
    case BadgeKind::FreeGem: return CountInShop(&AH::Shop_FreeGem, change);
    case BadgeKind::DailyLogin: return CountInQuests(&AH::Quest_DailyLogin, change);
    case BadgeKind::DailyQuest: return CountInQuests(&AH::Quest_DailyQuest, change);
    case BadgeKind::SeasonReward:
        if (AH_Holder* menu = AH_Holder::ins()) menu->SeasonRewards(change);
    }
}

} // namespace ruvo
