/*
 * Runs the rotating offers page, with its starter packs, weekly bundle and car offers, and grants
 * the packs and cars once paid for. Initialize picks the page and its time, moving on when the
 * time is up or the starter packs are sold out. Check and Check_Car refresh the tiles and then
 * start a payment. Do takes the product id and grants what matches, needing no page in the scene.
 */
#include "game/store/Shop_SpecialOffers.h"

#include "engine/core/Strings.h"
#include "game/store/CafePayment.h"
#include "game/store/ChestDraw.h"
#include "game/store/GooglePayments.h"
#include "game/store/RewardTables.h"
#include "game/store/Shop_SpecialOffer.h"
#include "game/store/Shop_SpecialOffersItem.h"
#include "game/store/StoreRules.h"
#include "platform/Prefs.h"

namespace ruvo {

using namespace store;

namespace {

/// Entry 0 of `PlayerData.currentCarIdOffer` is unused.
int& OfferedCar(int tile) { return Player().currentCarIdOffer[tile + 1]; }

// Counts from car_typeD, so car_typeD gives 0 and the value after it 1. This needs the car values
// of specialType to stand in the same order as the class numbers.
int ClassOfTile(specialType type) {
    return type == specialType::none ? kClassS : static_cast<int>(type) - static_cast<int>(specialType::car_typeD);
}

// Scenes may have fewer tiles than there are products; the extra ones are skipped.
void MarkSold(const RefList<Shop_SpecialOffersItem>& tiles, int k) {
    if (InRange(tiles, k)) tiles[k]->Buy();
}

// Pack 0 gives 100,000 coins, 300 gems, car 21 and a tier-2 car chest. The index must come from
// kStarterPacks.
void GrantStarterPack(std::string_view check, int k) {
    const StarterPack& pack = kStarterPacks[k];
    Holder().AddResource(check, pack.coins, pack.gems, 0);
    Holder().BuyCar(check, pack.car);
    Reward::CarChest(pack.chestTier, false).Grant(check);
    // A gift can arrive where there are no tiles to remember it.
    platform::Prefs::SetInt(pack.soldKey, 1);
    // The page and the pop-up have separate tiles for the same pack, so both are marked.
    if (const auto* page = Shop_SpecialOffers::ins()) {
        MarkSold(page->items, k);
        MarkSold(page->popUpItem, k);
    }
    SFXHandler::Buttons(Sfx::kPurchase);
}

void GrantCarOffer(std::string_view check, int k) {
    // An offered id outside the car list is skipped, while the chest is still granted.
    if (InRange(Player().cars, OfferedCar(k))) Holder().BuyCar(check, OfferedCar(k));
    kCarOfferChest.Grant(check);
    if (const auto* page = Shop_SpecialOffers::ins()) MarkSold(page->carItems, k);
    SFXHandler::Buttons(Sfx::kPurchase);
}

void Choose(const Shop_SpecialOffersItem& tile, const std::string& productId) {
    if (tile.isBought) return Notification::Success(Msg::kAlreadyPurchased);
    CafePayment::ins()->Purchase(productId);
}

} // namespace

void Shop_SpecialOffers::Initialize(double t) {
    Content().starterPackCost = Holder().priceBackup.StarterPack();
    timer = t;
    int page = Player().offerId;
    // With nothing left to sell on the starter page, its time is treated as over, so the block
    // below moves on at once.
    if (page == kStarterPage && !ShowStarterPacks()) timer = -1;
    if (timer <= 0) {
        page = Holder().NextOffer(Count(offers));
        // Read afresh, because the time passed in belonged to the page just left.
        timer = SecondsUntil(Player().OfferTimer);
        alerted.Set(true);
    }
    if (auto* bundle = Shop_SpecialOffer::ins(); bundle && page == kBundlePage) {
        bundle->Initialize(Player().regularOfferIndex);
    }
    ShowOnly(offers, page);
    if (CafePayment::IsIran()) InitializeCarsItem(false);
    GooglePayments::Refresh();
}

// Refreshes the tiles of both lists and tells whether a pack is still for sale. The loop does not
// stop at the first one found, since later tiles need refreshing too. popUpItem must be at least
// as long as items.
bool Shop_SpecialOffers::ShowStarterPacks() {
    bool forSale = false;
    for (int k = 0; k < Count(items); ++k) {
        const int price = At(Content().starterPackCost, k);
        items[k]->Initialize(price);
        popUpItem[k]->Initialize(price);
        forSale |= !items[k]->isBought;
    }
    return forSale;
}

void Shop_SpecialOffers::InitializeCarsItem(bool needToChange) {
    // A zero in the first entry means no cars have been drawn yet. The whole row is then drawn
    // together and saved once; otherwise the stored cars are shown again and nothing is saved.
    const bool draw = needToChange || OfferedCar(0) == 0;
    for (int k = 0; k < Count(carItems); ++k) {
        if (draw) OfferedCar(k) = RandomCar(ClassOfTile(carItems[k]->type));
        carItems[k]->InitializeData(OfferedCar(k));
    }
    if (draw) Holder().Save();
}

void Shop_SpecialOffers::Check(int k) {
    itemId = k;
    ShowStarterPacks(); // its car may have been bought since the page was drawn
    // Starter packs go through EditionId, while car offers are bought under their plain id.
    Choose(*items[k], CafePayment::EditionId(items[k]->id));
}

void Shop_SpecialOffers::Check_Car(int k) {
    itemId = k;
    InitializeCarsItem(false); // the car may have been bought since the page was drawn
    Choose(*carItems[k], carItems[k]->id);
}

void Shop_SpecialOffers::Do(std::string_view check, std::string_view id) {
    if (!IsGuard(check)) return;
    for (int k = 0; k < Count(kStarterPacks); ++k) {
        const std::string_view packId = kStarterPacks[k].productId;
        // Accepts the id as written or in lower case, so StarterPack_1 and starterpack_1 both
        // grant pack 0. Car offer ids must match exactly, and an unknown id grants nothing.
        if (id == packId || id == ToLower(packId)) GrantStarterPack(check, k);
    }
    for (int k = 0; k < Count(kCarOfferIds); ++k) {
        if (id == kCarOfferIds[k]) GrantCarOffer(check, k);
    }
}

// False as well when the scene has no tile for the pack.
bool Shop_SpecialOffers::StarterPackSold(int pack) const { return InRange(items, pack) && items[pack]->isBought; }

void Shop_SpecialOffers::OnFrame() {
    // Counts down first, whether or not a panel is shown; the labels are then written only where
    // they can be seen.
    if (!CountDownRealTime(timer)) return;
    const auto showTime = [this](ui::Text* label) {
        const std::string left = CF::GetTime(timer);
        LH::DC(label, "Offers Remaining Time : " + left, "زمان باقی مانده تا پایان پیشنهاد : " + left, true);
    };
    if (IsShown(offerPanel)) showTime(offerPanelTimer_txt);
    if (!IsShown(panel)) return;
    showTime(timer_txt);
    // The remaining time is taken from the stored end, not from the counter, so a page that still
    // has time left there is kept.
    if (timer <= 0) Initialize(SecondsUntil(Player().OfferTimer));
}

} // namespace ruvo
