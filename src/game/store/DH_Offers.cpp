/*
 * Rotates the special offers, grants the contents of a bought bundle and tracks the daily offers.
 * `offerId` picks the page and `regularOfferIndex` the bundle, while `offerSoldOut` holds the
 * bundle back until `NextOffer` moves on.
 */
#include "game/playerdata/DH.h"

#include "game/menu/TutorialHandler.h"
#include "game/store/RewardTables.h"
#include "game/store/Shop_SpecialOffer.h"
#include "game/store/Shop_SpecialOffers.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

namespace {
constexpr int kOfferSeconds = 7 * kSecondsPerDay;
} // namespace

int DH::NextOffer(int len) {
    // The starter packs, page 0, never come back.
    int& page = playerData.offerId;
    // With `len` 4, page 0 leads to 1, 2 and 3, and then to the bundle page. A negative or too
    // large page goes to the bundle page as well.
    page = page >= 0 && page < len - 1 ? page + 1 : Shop_SpecialOffers::kBundlePage;
    int& bundle = playerData.regularOfferIndex;
    // The bundle moves on with every call, whichever page comes up. Three bundles run 0, 1, 2, 0;
    // an empty list gives 0.
    bundle = bundle >= 0 && bundle < Count(gameData.specialOffers) - 1 ? bundle + 1 : 0;
    playerData.OfferTimer = CF::GetCurTime() + kOfferSeconds;
    playerData.offerSoldOut = false;
    Save();
    return page;
}

void DH::ShowSpecialOffer(bool con) {
    Shop_SpecialOffer* popUp = Shop_SpecialOffer::ins();
    if (!popUp || !playerData.doneTutorial || TutorialHandler::HintOpen()) return;
    const int page = playerData.offerId;
    const bool bundleForSale = page == Shop_SpecialOffers::kBundlePage && !playerData.offerSoldOut;
    // Only the starter page and an unsold bundle have a pop-up; other pages end here without a
    // sound.
    if (page != Shop_SpecialOffers::kStarterPage && !bundleForSale) return;
    popUp->Active(con, page);
    SFXHandler::Buttons(Sfx::kOffer);
}

void DH::SpecialOffers_Buy(int type, std::string_view check) {
    if (!IsGuard(check)) return;
    GrantAll(check, BundleContents(type));
    playerData.offerSoldOut = true;
    if (auto* bundle = Shop_SpecialOffer::ins()) bundle->Initialize(playerData.regularOfferIndex);
    Save();
}

void DH::DailyOffers_Set(const std::vector<DailyOfferModel>& offers) {
    playerData.dailyoffers.offers = offers;
    // The reset clears the `claimed` flags that came with the new offers and starts their day.
    DailyOffers_Reset();
}

void DH::DailyOffers_Reset() {
    for (DailyOfferModel& offer : playerData.dailyoffers.offers) offer.claimed = false;
    playerData.dailyoffers.time = CF::GetCurTime() + kSecondsPerDay;
    Save();
}

void DH::DailyOffers_Claimed(int id) {
    if (InRange(playerData.dailyoffers.offers, id)) playerData.dailyoffers.offers[id].claimed = true;
    Save();
}

} // namespace ruvo
