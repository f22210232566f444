#include "game/store/ChestDraw.h"

#include "game/playerdata/ActiveCars.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

namespace {

template <class T>
using ByTier = std::array<T, kChestTiers>;

/// A draw of 0 to 100 up to the first limit gives the best, up to the second the next best, and so on.
constexpr ByTier<std::array<int, 3>> kRarityLimits{{{5, 25, 60}, {15, 40, 70}, {25, 55, 80}, {35, 70, 90}}};
constexpr ByTier<std::array<int, 4>> kClassLimits{
    {{4, 12, 30, 60}, {8, 24, 50, 75}, {20, 50, 70, 85}, {30, 55, 75, 90}}};
/// The most cards of one car in one step, by class D to S.
constexpr ByTier<std::array<int, 5>> kCarCaps{{{8, 6, 1, 1, 1}, {5, 6, 2, 2, 2}, {3, 4, 6, 6, 4}, {2, 3, 5, 5, 6}}};

constexpr ByTier<int> kShopCards{1, 10, 25, 60}, kRewardCards{1, 7, 15, 45};
constexpr ByTier<int> kCarCards{1, 3, 7, 15}, kRewardCarCards{1, 2, 5, 12};
constexpr ByTier<int> kLeagueCards{7, 15, 30, 50};
/// Percent of a league chest's cards that are car cards.
constexpr ByTier<int> kLeagueCarChance{15, 20, 25, 35};

/// 0 for the worst, up to the number of limits for the best.
int DrawRank(std::span<const int> limits) {
    const int roll = CF::GetRandomValue(0, 100);
    int rank = 0;
    for (int limit : limits) rank += roll <= limit;
    return rank;
}

std::vector<int> DrawCustomizeCards(int rarity, int count) {
    if (count == 0) return {};
    std::vector<int> byType(kCardTypeCount);
    for (int i = 0; i < count; ++i) ++byType[RandomCardType(rarity)];
    return byType;
}

std::vector<int> DrawCarCards(const Chest& chest, int count) {
    if (count <= 0) return {};
    const int tier = chest.Tier();
    const bool oneClass =
        chest.isCar && tier == kChestTiers - 1 && (chest.carType == kClassA || chest.carType == kClassS);
    std::vector<int> byCar(kCarCardCount);
    for (int left = count; left > 0;) {
        const int car = oneClass ? RandomCar(chest.carType) : RandomPrize_Car(tier);
        const int amount = CF::GetRandomValue(1, Min(kCarCaps[tier][CarClassOf(car)], left));
        byCar[car] += amount;
        left -= amount;
    }
    return byCar;
}

} // namespace

int Chest::CardCount() const {
    if (IsLeague()) return kLeagueCards[Tier()];
    if (!isCar) return (noQuest ? kRewardCards : kShopCards)[Tier()];
    return (noQuest ? kRewardCarCards : kCarCards)[Tier()] * (Tier() == 0 ? 1 : multiple);
}

int RandomPrize(int tier) { return DrawRank(kRarityLimits[tier]); }

int RandomCardType(int rarity) {
    return CF::GetRandomValue(rarity == kLegendaryCard ? DH::GetCustomizeLegendaryCardTypeList()
                                                       : DH::GetCustomizeCommonCardTypeList());
}

int RandomPrize_Car(int tier) { return RandomCar(DrawRank(kClassLimits[tier])); }

int RandomCar(int carClass) {
    const ActiveCars* playable = ActiveCars::ins();
    if (playable && !playable->ListOf(carClass).empty()) return CF::GetRandomValue(playable->ListOf(carClass));
    // Outside the menu there is no garage to ask.
    return CF::GetRandomValue(kCarClasses[carClass].firstId, kCarClasses[carClass].endId - 1);
}

ChestCards DrawChest(const Chest& chest) {
    std::array<int, kCardRarityCount> counts{};
    int carCards = 0;
    for (int i = 0; i < chest.CardCount(); ++i) {
        const bool isCarCard = chest.isCar || (chest.IsLeague() && CF::GetRandomValue(kLeagueCarChance[chest.Tier()]));
        ++(isCarCard ? carCards : counts[RandomPrize(chest.Tier())]);
    }
    ChestCards cards;
    for (int rarity = 0; rarity < kCardRarityCount; ++rarity) {
        cards.byRarity[rarity] = DrawCustomizeCards(rarity, counts[rarity]);
    }
    cards.cars = DrawCarCards(chest, carCards);
    return cards;
}

} // namespace ruvo
