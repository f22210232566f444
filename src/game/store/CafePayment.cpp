/*
 * Turns a product id into a grant, a purchase count and a server report. The catalogue maps each
 * id that the current edition sells to its count position and grant function, and is built afresh
 * for every order. Purchase makes up the order data and hands it to ConsumeSuccess, which looks
 * the id up, grants and counts the product. DataHandler then reports the order, successful or not,
 * and saves the player document after the reply.
 */
#include "game/store/CafePayment.h"

#include <algorithm>
#include <map>

#include "engine/core/Strings.h"
#include "game/backend/Sign.h"
#include "game/playerdata/Client.h"
#include "game/store/CarPackHandler.h"
#include "game/store/GooglePayments.h"
#include "game/store/PurchaseGemHandler.h"
#include "game/store/RemoveAdHandler.h"
#include "game/store/RewardTables.h"
#include "game/store/Shop_PassHandler.h"
#include "game/store/Shop_SpecialOffer.h"
#include "game/store/Shop_SpecialOffers.h"
#include "game/store/Shop_VIP.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

namespace {

/// Where each kind of product begins in `PlayerData.shopList`.
enum ShopIndex {
    // Not a position: ConsumeSuccess has to skip the count for it, as real positions start at 0.
    kUncounted = -1,
    kGoldIndex = 0,
    kVipIndex = 6,
    // Positions 9 and 10 are for starter packs; a third pack would run into the car offers at 11.
    kStarterIndex = 9,
    kCarOfferIndex = 11,
    kPassIndex = 15,
    // Shares the pass's position, so outside Google Play the pass and the six bundles add to the
    // same count.
    kIranianBundleIndex = kPassIndex,
    kGoogleBundleIndex = 16
};

// `shopIndex` is a position or `kUncounted`. `grant` is called with Guard(), which a handler such
// as CarPackHandler::Do checks before it gives anything.
struct Product {
    int shopIndex;
    std::function<void(std::string_view check)> grant;
};
using Catalogue = std::map<std::string, Product, std::less<>>;

void AddOffers(Catalogue& catalogue) {
    const auto addOffer = [&catalogue](const std::string& id, int shopIndex) {
        // The inner lambda copies the id because it runs long after this call's strings are gone.
        catalogue[id] = {shopIndex, [id](std::string_view check) { Shop_SpecialOffers::Do(check, id); }};
    };
    for (int k = 0; k < Count(kStarterPacks); ++k) {
        addOffer(CafePayment::EditionId(kStarterPacks[k].productId), kStarterIndex + k);
    }
    if (CafePayment::IsGooglePlay()) {
        for (int k = 0; k < Count(Content().specialOffers); ++k) {
            // Counted from 1 in the id but from 0 in the position: k = 0 gives "specialbundle_1"
            // at 16.
            catalogue[Format("specialbundle_{}", k + 1)] = {kGoogleBundleIndex + k, Shop_SpecialOffer::Do};
        }
        return;
    }
    for (int k = 0; k < Count(kCarOfferIds); ++k) addOffer(std::string(kCarOfferIds[k]), kCarOfferIndex + k);
    for (const char* id : {"9999", "19999", "24999", "39999", "59999", "99999"}) {
        catalogue[id] = {kIranianBundleIndex, Shop_SpecialOffer::Do};
    }
}

Catalogue EditionCatalogue() {
    Catalogue catalogue;
    for (int k = 0; k < kCurrencyPacks; ++k) {
        catalogue[PurchaseGemHandler::GetProductId(k)] = {
            kGoldIndex + k, [k](std::string_view check) { PurchaseGemHandler::Do(check, k); }};
    }
    for (int tier = 0; tier < kVipTiers; ++tier) {
        catalogue[CafePayment::EditionId(Shop_VIP::ProductId(tier))] = {
            kVipIndex + tier, [tier](std::string_view check) { Shop_VIP::Do(check, tier); }};
    }
    catalogue[CafePayment::EditionId(Shop_PassHandler::kProductId)] = {kPassIndex, Shop_PassHandler::Do};
    AddOffers(catalogue);
    // This id and the car packs' do not go through EditionId, so the lookup needs this exact
    // spelling in every edition: "carpack_1" would not be found.
    catalogue[std::string(RemoveAdHandler::kProductId)] = {
        kUncounted, [](std::string_view check) { RemoveAdHandler::Do(check, true); }};
    for (const char* id : {"CarPack_1", "CarPack_2", "CarPack_3"}) {
        catalogue[id] = {kUncounted, [id](std::string_view check) { CarPackHandler::Do(check, id); }};
    }
    return catalogue;
}

} // namespace

std::string CafePayment::GetMarketName() { return IsGooglePlay() ? "googleplay" : IsMyket() ? "myket" : "cafebazaar"; }

std::string CafePayment::BundleVersionCode() { return std::to_string(ins() ? ins()->bundleVersionCode : 0); }

std::string CafePayment::EditionId(std::string_view productId) {
    return IsGooglePlay() ? ToLower(productId) : std::string(productId);
}

void CafePayment::Purchase(std::string_view productId) {
    const std::string id(productId);
    lastProductId = id;
    // The time has no decimals, so the running number keeps apart two orders made within the same
    // second.
    const std::string token = Format("order-{:.0f}-{}", CF::GetCurTime(), ++orders_);
    ConsumeSuccess({GetMarketName(), "success", true, id, token}, id);
}

void CafePayment::ConsumeSuccess(PurchaseResultData data, std::string_view productId) {
    // Cleared before the lookup, so that an unknown product resets it too.
    onCafeStuff = false;
    const Catalogue catalogue = EditionCatalogue();
    if (const auto found = catalogue.find(productId); found != catalogue.end()) {
        const Product& product = found->second;
        Notification::Success(Msg::kItemPurchased);
        // The grant comes before the report, so the player document sent after the reply already
        // includes the product.
        product.grant(Guard());
        if (product.shopIndex != kUncounted) Holder().Shopping(product.shopIndex);
        GooglePayments::Refresh();
    } else {
        Notification::Failure(Msg::kSomethingWentWrong);
        data.isSuccsess = false;
        data.status = "unknown product";
    }
    DataHandler(data, true);
}

void CafePayment::DataHandler(const PurchaseResultData& data, bool needSaveData) {
    const ServerData& account = Holder().serverData;
    // One clock reading serves the purchase time, the time since joining and the player data, so
    // they agree.
    const double now = CF::GetCurTime();
    const PurchaseData report{
        .isSucceded = data.isSuccsess,
        .market = data.market,
        .productId = data.productId,
        .purchaseToken = data.purchaseToken,
        .purchaseTime = now,
        .TimeBtw_J_P = CF::GetTime_Month(now - account.joinTime),
        .status = data.status,
        .playerData = {account.uniqId, account.deviceId, account.nickName, account.joinTime, now, account.playCount},
    };
    // Requests travel side by side, so the account follows only once the report has been answered (or has failed):
    // the server books the purchase before it takes the new balance.
    const auto thenSave = [needSaveData](bool, const std::string&) {
        if (needSaveData && DH::ins()) Sign::SendPlayerData(false);
    };
    Client::Request(thenSave, "PurchaseData", report, false, false);
}

} // namespace ruvo
