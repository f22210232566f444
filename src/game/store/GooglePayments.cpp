/*
 * Writes the store's localized prices onto the shop's labels, on the Google Play edition only.
 * `OnStart` fetches the product list once and keeps it, and `Refresh` rewrites the labels from
 * that copy, doing nothing until it has arrived. The labels lie in one flat list, `prices`, where
 * each group starts at its own offset and twin labels are neighbours.
 */
#include "game/store/GooglePayments.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "game/store/CafePayment.h"
#include "game/store/PurchaseGemHandler.h"
#include "game/store/RewardTables.h"
#include "game/store/Shop_PassHandler.h"
#include "game/store/Shop_SpecialOffers.h"
#include "game/store/Shop_VIP.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

namespace {

/// Starter packs and the bundle show in the shop and in the pop-up.
constexpr int kTwins = 2;
/// How many times the real price the crossed-out one is.
constexpr double kBundleMultiple = 3.3;
constexpr double kPassMultiple = 4;

std::string ReferencePrice(const platform::Product& product, double multiple) {
    // The first character of the price is taken as its currency sign. Decoding comes first because
    // a sign such as € takes several bytes in UTF-8, and cutting after one would leave broken
    // text.
    const std::string sign = EncodeUtf8(DecodeUtf8(product.localizedPrice).substr(0, 1));
    // The cast drops the fraction: 4.99 times 3.3 is 16.467, which shows as 16.
    return sign + std::to_string(static_cast<int>(multiple * product.price));
}

} // namespace

void GooglePayments::OnStart() {
    if (!CafePayment::IsGooglePlay()) return;
    platform::ProductList::Get().Fetch(WhileAlive([this](const std::vector<platform::Product>& products) {
        products_ = products;
        Refresh();
    }));
}

void GooglePayments::Refresh() {
    if (GooglePayments* self = ins(); self && !self->products_.empty()) self->SetGooglePrice(self->products_);
}

std::string GooglePayments::SpecialBundleName() {
    const int index = Player().regularOfferIndex;
    // Product names count from 1, so index 0 gives `specialbundle_1`. An index outside the list
    // falls back to the same name.
    return Format("specialbundle_{}", InRange(Content().specialOffers, index) ? index + 1 : 1);
}

void GooglePayments::SetGooglePrice(const std::vector<platform::Product>& products) {
    // The wanted id is lowered but the listed ones are not, so only lower-case listings match. An
    // unknown id yields a default product instead of an error.
    const auto product = [&products](std::string_view id) {
        const auto found = std::ranges::find(products, ToLower(id), &platform::Product::id);
        return found == products.end() ? platform::Product{} : *found;
    };
    // For a sold offer the reference label is not written and keeps the text it had.
    const auto writeOffer = [&](std::string_view id, bool sold, int label, int referenceLabel, double multiple) {
        Write(label, kTwins, sold ? "Sold Out" : product(id).localizedPrice);
        if (!sold) Write(referenceLabel, kTwins, ReferencePrice(product(id), multiple));
    };

    const Shop_SpecialOffers* offers = Shop_SpecialOffers::ins();
    for (int k = 0; k < Count(kStarterPacks); ++k) {
        const StarterPack& pack = kStarterPacks[k];
        // Each pack takes two neighbouring labels: pack 0 uses offsets 0 and 1 of its group, pack
        // 1 uses 2 and 3. Without the offers screen a pack counts as unsold.
        writeOffer(pack.productId, offers && offers->StarterPackSold(k), kStarters + k * kTwins,
                   kStarterReferences + k * kTwins, pack.priceMultiple);
    }
    writeOffer(SpecialBundleName(), Player().offerSoldOut, kBundle, kBundleReference, kBundleMultiple);
    for (int tier = 0; tier < kVipTiers; ++tier)
        Write(kVip + tier, 1, product(Shop_VIP::ProductId(tier)).localizedPrice);
    for (int k = 0; k < kCurrencyPacks; ++k) {
        Write(kGold + k, 1, product(PurchaseGemHandler::GetProductId(k)).localizedPrice);
    }
    // An owned pass ends the method here, so labels for anything else have to be written above
    // this line.
    if (Player().sp.havePass) return Write(kPass, 1, Shop_PassHandler::kActivatedText);
    const platform::Product pass = product(Shop_PassHandler::kProductId);
    Write(kPass, 1, pass.localizedPrice);
    Write(kPassReference, 1, ReferencePrice(pass, kPassMultiple));
}

void GooglePayments::Write(int first, int count, const std::string& text) {
    for (int i = first; i < first + count; ++i) ui::SetText(prices[i], text);
}

} // namespace ruvo
