/*
 * Turns a reward's kind into the matching call on the holder or a shop handler. OfPassItem builds
 * such a reward from a season item, and Grant pays it out only when the check passes.
 */
#include "game/store/Reward.h"

#include "game/store/Shop_BoxHandler.h"
#include "game/store/Shop_PassHandler.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

Reward Reward::OfPassItem(PassItemType type, int value) {
    if (type == PassItemType::SilverTicket) return Tickets(value);
    if (type == PassItemType::Coin) return Coins(value);
    if (type == PassItemType::Gold) return Gems(value);
    // The tier is the distance from the first type of the group plus one, so CarBox_1 gives 1 and
    // the type two places after it 3. This needs each group's types to be consecutive, with the
    // car boxes after the custom ones.
    const auto tierFrom = [type](PassItemType first) { return static_cast<int>(type) - static_cast<int>(first) + 1; };
    Reward chest = type >= PassItemType::CarBox_1 ? CarChest(tierFrom(PassItemType::CarBox_1))
                                                  : Chest(tierFrom(PassItemType::CustomBox_1));
    chest.noQuest = true;
    return chest;
}

void Reward::Grant(std::string_view check) const {
    // A failed check grants nothing and reports nothing.
    if (!IsGuard(check)) return;
    DH& dh = Holder();
    switch (kind) {
    case Kind::Coins: return dh.AddCoin(check, amount);
    case Kind::Gems: return dh.AddGem(check, amount);
    case Kind::Tickets: return dh.AddSilverTicket(check, amount);
    case Kind::Vip: return dh.SetVIP(check, amount);
    case Kind::Pass: return Shop_PassHandler::Do(check);
    case Kind::NewSeason: return dh.SP_ResetSeason_Force();
    case Kind::Chest:
    case Kind::CarChest:
        return Shop_BoxHandler::Do(check, tier, isShop, kind == Kind::CarChest, amount, noQuest, carType);
    }
}

void GrantAll(std::string_view check, std::span<const Reward> rewards) {
    // Pays in list order, and each reward makes the check for itself.
    for (const Reward& reward : rewards) reward.Grant(check);
}

} // namespace ruvo
