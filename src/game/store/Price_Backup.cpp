/*
 * Supplies the price lists with a fallback for when the content table's are missing or too short.
 * Load reads the stored lists and checks both regions, and the getters then refresh the list of
 * the region in use through LastGood. Callers write the result back into the content table, so a
 * short list there is replaced by the remembered one.
 */
#include "game/store/Price_Backup.h"

#include "engine/core/Json.h"
#include "game/store/CafePayment.h"
#include "game/store/PurchaseGemHandler.h"
#include "game/store/RewardTables.h"
#include "game/store/Shop_VIP.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

namespace {

constexpr int kPassPrices = 2;

// With a length of 6, a list of 4 leaves the backup as it was and returns it; a list of 6 or more
// replaces the backup first. Because backup is a reference into priceData, the new list is there
// for the next call.
std::vector<int> LastGood(const std::vector<int>& current, int length, std::vector<int>& backup) {
    if (Count(current) >= length) backup = current;
    return backup;
}

bool IsComplete(const std::optional<PriceData_baseModel>& region) {
    if (!region) return false;
    // Walks pointers because an initializer list of vectors would copy each one.
    for (const auto* list : {&region->gold.price, &region->gold.value, &region->coin.price, &region->coin.value}) {
        if (Count(*list) < kCurrencyPacks) return false;
    }
    return Count(region->starterPack) >= Count(kStarterPacks) && Count(region->vip) >= kVipTiers &&
           Count(region->seasonTicket) >= kPassPrices;
}

} // namespace

Price_Backup Price_Backup::Load() {
    const std::string name = "store/price_backup.json";
    Price_Backup backup = LoadAsset<Price_Backup>(name);
    // Both regions are checked whichever edition runs, so a broken list for the other one shows up
    // too.
    if (!IsComplete(backup.priceData.iran)) json::RejectAsset(name, "priceData.iran: a list is missing or too short");
    if (!IsComplete(backup.priceData.google))
        json::RejectAsset(name, "priceData.google: a list is missing or too short");
    return backup;
}

std::vector<int> Price_Backup::StarterPack() {
    return LastGood(Content().starterPackCost, Count(kStarterPacks), Region().starterPack);
}

std::vector<int> Price_Backup::VIP() { return LastGood(Content().vipCost, kVipTiers, Region().vip); }

std::vector<int> Price_Backup::SeasonTicket() {
    return LastGood(Content().seasonPassCost, kPassPrices, Region().seasonTicket);
}

std::vector<int> Price_Backup::GoldCost() { return LastGood(Content().gemCost, kCurrencyPacks, Region().gold.price); }

std::vector<int> Price_Backup::GoldValue() { return LastGood(Content().gemValue, kCurrencyPacks, Region().gold.value); }

std::vector<int> Price_Backup::CoinCost() { return LastGood(Content().coinCost, kCurrencyPacks, Region().coin.price); }

std::vector<int> Price_Backup::CoinValue() {
    return LastGood(Content().coinValue, kCurrencyPacks, Region().coin.value);
}

PriceData_baseModel& Price_Backup::Region() {
    std::optional<PriceData_baseModel>& region = CafePayment::IsIran() ? priceData.iran : priceData.google;
    // A region without data gets an empty entry, which gives the getters a list to write into.
    // Until a complete one arrives they return it empty.
    return region ? *region : region.emplace();
}

} // namespace ruvo
