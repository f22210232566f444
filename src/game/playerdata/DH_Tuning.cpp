/*
 * Prices and applies car upgrades and computes the resulting stats. A stat is its base value plus
 * or minus one step per tuning level, and stars add a separate bonus worked out from that value.
 * Both kinds of upgrade raise the stored level, refresh what depends on it and save; neither tests
 * the balance or the top level, which the caller has to do.
 */
#include "engine/core/Lists.h"
#include "game/menu/StarUp.h"
#include "game/menu/StatsHandler.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/LH.h"
#include "game/playerdata/SFXHandler.h"

namespace ruvo {
namespace {

// Member pointers let one formula serve all the stats. The rows have to stay in the order of Stat,
// whose value is the index.
struct StatTables {
    PerCar<float> GameData::*base;
    PerCar<float> GameData::*step;
    bool falls; ///< a smaller value is better
};

/// By `Stat`.
constexpr StatTables kStatTables[kStatCount] = {
    {&GameData::speed, &GameData::up_speed, false}, {&GameData::engine, &GameData::up_engine, false},
    {&GameData::brake, &GameData::up_brake, false}, {&GameData::shiftTime, &GameData::up_shiftTime, true},
    {&GameData::nitro, &GameData::up_nitro, true},  {&GameData::wheels, &GameData::up_wheels, false},
};

/// What the next level costs on top of the first one's price, by the current level.
constexpr std::array<float, 4> kSurcharges = {0, 0.15f, 0.25f, 0.35f};
constexpr float kLastSurcharge = 0.5f;
/// Dearer cars are tuned for a smaller share of their price: the divisor grows with each group of ids.
constexpr int kCarsPerPriceGroup = 25, kDivisorPerPriceGroup = 4;

constexpr float kFiveStarBonus = 0.25f;
/// The nitro stat is a consumption; its strength is what is left of this.
constexpr float kNitroScale = 1000;

} // namespace

void DH::Tune(Stat stat, int price) {
    ChangeCoins(-price);
    SFXHandler::Buttons(Sfx::kUpgrade);
    ++Car(ViewedCar()).stats[stat];
    Save();
}

std::string DH::GetCarTuningDescription(int id) const {
    return LH::DC(At(gameData.TuningDescription, id), At(gameData.fa_TuningDescription, id));
}

int DH::TuningCost(Stat stat, int c) const {
    return UpgradeCost(gameData.tuningCost[static_cast<int>(stat)], Car(c).stats[stat], c);
}

// With val 20, car 30 at 90,000 coins and level 2, the divisor is 20 + 1 * 4 = 24, the base 3750,
// and the surcharge of 0.25 adds 937, giving 4687. From level 4 on, the surcharge is 0.5.
int DH::UpgradeCost(int val, int lvl, int curCar) const {
    const int divisor = val + curCar / kCarsPerPriceGroup * kDivisorPerPriceGroup;
    const int base = divisor == 0 ? 0 : At(gameData.CarsPrices, curCar) / divisor;
    return base + static_cast<int>(static_cast<float>(base) * At(kSurcharges, lvl, kLastSurcharge));
}

float DH::StatAtLevel(Stat stat, int id, int level) const {
    const StatTables& tables = kStatTables[static_cast<int>(stat)];
    const float base = At(gameData.*tables.base, id);
    const float gain = At(gameData.*tables.step, id) * static_cast<float>(level);
    // Steps are stored as positive numbers, so stats where smaller is better subtract them: a base
    // of 0.5 with steps of 0.02 is 0.44 at level 3.
    return tables.falls ? base - gain : base + gain;
}

float DH::CurrentStat(Stat stat, int id) const { return StatAtLevel(stat, id, Car(id).stats[stat]); }

// Picks a tuning level at random within the difficulty's range; neighbouring ranges share a level.
int DH::GetDifficulty(int difficulty) {
    switch (difficulty) {
    case 0: return CF::GetRandomValue(1, 2);
    case 1: return CF::GetRandomValue(2, 4);
    case 2: return CF::GetRandomValue(4, 5);
    default: return kMaxTuningLevel;
    }
}

int DH::GetCurrentStars() const { return playerData.boughtCar ? Car(ViewedCar()).starPercent : 0; }

float DH::StarBonus(Stat stat) const {
    const float value = CurrentStat(stat, ViewedCar());
    const float share = static_cast<float>(GetCurrentStars()) / kMaxStars * kFiveStarBonus;
    // With full stars the share is a quarter: a speed of 200 gives 50, and a nitro consumption of
    // 400 counts as 600 and gives 150.
    return (stat == Stat::nitro ? kNitroScale - value : value) * share;
}

void DH::Stars_Upgrade(int cardType, int carId, int amount) {
    // The star comes before the cards are spent, because spending saves and no save should hold
    // the payment without the star.
    ++Car(carId).starPercent;
    UseCards(cardType, carId, amount);
    SFXHandler::Buttons(Sfx::kUpgrade);
    if (auto* stars = StarUp::ins()) stars->Initialize(carId);
    if (auto* stats = StatsHandler::ins()) stats->SetData();
    Save();
}

} // namespace ruvo
