#pragma once

#include "engine/core/Manager.h"
#include "game/menu/Badges.h"

namespace ruvo {

/// "Alert handler": the badges of the shop, its tabs and the quest tabs. A ready reward adds 1, its claim takes 1.
class AH : public Manager<AH>, public Badges {
public:
    enum Slot { kShop, kTicket, kBox, kCarBox, kSpecialOffer, kDailyLogin, kDailyQuest, kFreeCoin, kFreeGem, kSlots };

    AH() : Badges(kSlots) {}

    void Shop(int v) { AddToCount(kShop, v); }
    void Shop_Ticket(int v) { AddToCount(kTicket, v); }
    void Shop_Box(int v) { AddToCount(kBox, v); }
    void Shop_CarBox(int v) { AddToCount(kCarBox, v); }
    void Shop_SpecialOffer(int v) { AddToCount(kSpecialOffer, v); }
    void Quest_DailyLogin(int v) { AddToFlag(kDailyLogin, v); }
    void Quest_DailyQuest(int v) { AddToCount(kDailyQuest, v); }
    void Shop_FreeCoin(int v) { AddToFlag(kFreeCoin, v); }
    void Shop_FreeGem(int v) { AddToFlag(kFreeGem, v); }
};

} // namespace ruvo
