/*
 * Derives the cars' untuned stats and tuning steps from their fully tuned values, prices items,
 * and keeps the special offers in line with the store. InitializeData must run before the derived
 * stats are read, as StatAtLevel builds on both tables.
 */
#include "game/playerdata/GameData.h"

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "game/playerdata/DH.h"
#include "platform/Settings.h"

namespace ruvo {
namespace {

/// Full tuning makes a stat this many times better.
constexpr float kTuningGain = 1.3f;

/// The Iranian stores sell bundles by price, so several share an id.
constexpr const char* kIranianBundleIds[] = {"24999", "19999", "24999", "24999", "19999", "24999",
                                             "24999", "39999", "59999", "99999", "24999"};

} // namespace

void GameData::InitializeData() {
    speed = BaseStats(max_speed, false);
    engine = BaseStats(max_engine, false);
    brake = BaseStats(max_brake, false);
    shiftTime = BaseStats(max_shiftTime, true);
    up_speed = UpStats(max_speed, false);
    up_engine = UpStats(max_engine, false);
    up_brake = UpStats(max_brake, false);
    up_shiftTime = UpStats(max_shiftTime, true);
}

// Pass min as true when smaller is better. A top speed of 260 gives a base of 200, while a best
// shift time of 0.2 gives 0.26.
PerCar<float> GameData::BaseStats(const PerCar<float>& v, bool min) {
    PerCar<float> bases = v;
    for (float& base : bases) base = min ? base * kTuningGain : base / kTuningGain;
    return bases;
}

PerCar<float> GameData::UpStats(const PerCar<float>& v, bool min) {
    PerCar<float> steps = BaseStats(v, min);
    // The gap is taken so that steps come out positive either way. From 200 to 260 it is 60, split
    // over kMaxTuningLevel levels, so full tuning arrives back at the given maximum.
    for (int id = 0; id < kCarCount; ++id) steps[id] = (min ? steps[id] - v[id] : v[id] - steps[id]) / kMaxTuningLevel;
    return steps;
}

int GameData::ItemPrice(const PerRarity& costs, int len, int classes) {
    constexpr float kRisePerItem = 0.05f;
    // On the last car of class S an item costs 1 / 1.6 more than on the first of class D.
    constexpr float kLastCarId = 56, kCarDivisor = 1.6f;
    int price = At(costs, classes);
    // Each item adds 5% of the starting price, cut to whole coins before multiplying: 1000 with a
    // len of 3 becomes 1150.
    if (len > 0) price += len * static_cast<int>(static_cast<float>(price) * kRisePerItem);
    const auto car = static_cast<float>(DH::ins() ? DH::ins()->playerData.curCar : 0);
    // The surcharge grows with the current car's id: car 28 adds 0.5 / 1.6 of 1150, which is 359,
    // for a total of 1509. Car 0, also used when there is no DH, adds nothing.
    return price + static_cast<int>(car / kLastCarId / kCarDivisor * static_cast<float>(price));
}

void GameData::SpecialOffers(const std::vector<int>& price, const std::vector<int>& realPrice) {
    // A list that is too short rejects the whole update, so offers never end up with a mix of old
    // and new prices. Extra entries are ignored.
    if (price.size() < specialOffers.size() || realPrice.size() < specialOffers.size()) return;
    for (int i = 0; i < Count(specialOffers); ++i) {
        specialOffers[i].price = price[i];
        specialOffers[i].realPrice = realPrice[i];
    }
}

std::vector<int> GameData::GetSpecialOffersPrice() const {
    std::vector<int> prices;
    for (const SpecialOffersModel& offer : specialOffers) prices.push_back(offer.price);
    return prices;
}

std::vector<int> GameData::GetSpecialOffersRealPrice() const {
    std::vector<int> prices;
    for (const SpecialOffersModel& offer : specialOffers) prices.push_back(offer.realPrice);
    return prices;
}

void GameData::ChangeSpecialOffersId() {
    const bool googlePlay = platform::GetSettings().IsGooglePlay();
    for (int i = 0; i < Count(specialOffers); ++i) {
        // Google Play ids count from 1, so the first offer is specialbundle_1. The other stores go
        // by position, so kIranianBundleIds needs an entry for each offer.
        specialOffers[i].offersName = googlePlay ? Format("specialbundle_{}", i + 1) : kIranianBundleIds[i];
    }
}

} // namespace ruvo
