/*
 * Checks the random draws behind chests and the wheel without a store session, under a bare Run.
 * Odds are measured by drawing many times and comparing the shares with a table, while card counts
 * and card kinds are checked exactly on every chest drawn. The wheel is tested by fixing its roll
 * and collecting the set of prizes that comes out.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "engine/core/Run.h"
#include "game/playerdata/CarClasses.h"
#include "game/store/ChestDraw.h"
#include "game/store/SpinWheel.h"

namespace ruvo::store {
namespace {

constexpr int kDraws = 40'000;
constexpr double kTolerance = 0.01;

int Sum(const std::vector<int>& counts) { return std::accumulate(counts.begin(), counts.end(), 0); }

/// `outOf101[i]` is how many of the 101 values of a draw should give i.
void ExpectOdds(const std::function<int()>& draw, const std::vector<double>& outOf101) {
    // The table's length also bounds the results, since at() throws when a draw gives an index
    // beyond it.
    std::vector<int> hits(outOf101.size());
    for (int i = 0; i < kDraws; ++i) ++hits.at(draw());
    for (int i = 0; i < Count(hits); ++i) EXPECT_NEAR(1.0 * hits[i] / kDraws, outOf101[i] / 101, kTolerance) << i;
}

TEST(ChestDraw, BetterTiersGiveRarerCardsAndFasterCars) {
    ruvo::Run run;
    // One row per tier, and each row adds up to 101, as in 40 + 35 + 20 + 6. A changed weight has
    // to be taken from another entry of its row.
    const std::vector<double> kRarities[] = {{40, 35, 20, 6}, {30, 30, 25, 16}, {20, 25, 30, 26}, {10, 20, 35, 36}};
    const std::vector<double> kClasses[] = {
        {40, 30, 18, 8, 5}, {25, 25, 26, 16, 9}, {15, 15, 20, 30, 21}, {10, 15, 20, 25, 31}};
    for (int tier = 0; tier < kChestTiers; ++tier) {
        SCOPED_TRACE(tier);
        ExpectOdds([tier] { return RandomPrize(tier); }, kRarities[tier]);
        ExpectOdds([tier] { return CarClassOf(RandomPrize_Car(tier)); }, kClasses[tier]);
    }
}

TEST(ChestDraw, EachChestHoldsItsNumberOfCardsThatExist) {
    ruvo::Run run;
    const std::pair<Chest, std::vector<int>> kCases[] = {
        {{.isShop = true}, {1, 10, 25, 60}},
        {{.noQuest = true}, {1, 7, 15, 45}},
        {{.isCar = true}, {1, 3, 7, 15}},
        {{.isCar = true, .multiple = 10}, {1, 30, 70, 150}},
        {{.isCar = true, .noQuest = true}, {1, 2, 5, 12}},
        {{.isShop = false}, {7, 15, 30, 50}},
    };
    for (auto [chest, sizes] : kCases) {
        for (int round = 0; round < 50 * kChestTiers; ++round) {
            // Shop ids start at 0 and league ids at 1, so IsLeague() adds one: round 5 gives id 1
            // in the shop and id 2 in the league, both the second tier.
            chest.id = round % kChestTiers + chest.IsLeague();
            const ChestCards cards = DrawChest(chest);
            int parts = 0;
            for (int rarity = 0; rarity < kCardRarityCount; ++rarity) {
                const std::vector<int>& byType = cards.byRarity[rarity];
                for (int type = 0; type < Count(byType); ++type)
                    ASSERT_TRUE(byType[type] == 0 || CardExists(type, rarity));
                parts += Sum(byType);
            }
            ASSERT_EQ(parts + Sum(cards.cars), sizes[chest.Tier()]);
            // League chests may mix parts and cars. Any other chest holds one kind, which isCar
            // decides.
            ASSERT_TRUE(chest.IsLeague() || (chest.isCar ? parts == 0 : cards.cars.empty()));
        }
    }
}

TEST(ChestDraw, ABundlesClassChestHoldsCarsOfThatClassOnly) {
    ruvo::Run run;
    for (const int carClass : {kClassA, kClassS}) {
        // The top car chest holds 15 cards, and the multiple of 10 makes that 150.
        const ChestCards cards = DrawChest({.id = 3, .isCar = true, .multiple = 10, .carType = carClass});
        EXPECT_EQ(Sum(cards.cars), 150);
        for (int car = 0; car < Count(cards.cars); ++car) {
            EXPECT_TRUE(cards.cars[car] == 0 || CarClassOf(car) == carClass) << car;
        }
    }
}

TEST(ChestDraw, LeagueChestsMixInCarCards) {
    ruvo::Run run;
    for (const auto& [type, percent] : {std::pair{1, 15}, {4, 35}}) {
        const Chest chest{.id = type, .isShop = false};
        const int chests = kDraws / chest.CardCount();
        int cars = 0;
        for (int i = 0; i < chests; ++i) cars += Sum(DrawChest(chest).cars);
        // A roll from 0 to 100 that succeeds up to and including the percentage has percent + 1
        // winning values: 15 gives 16 of 101, about 0.158.
        EXPECT_NEAR(1.0 * cars / (chests * chest.CardCount()), (percent + 1) / 101.0, kTolerance);
    }
}

TEST(WheelDraw, EachRangeOfTheRollHasItsPrizes) {
    ruvo::Run run;
    const std::set<int> kSmall{1, 3, 4, 7, 10, 11}, kAllButVip{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    std::set<int> all = kAllButVip;
    all.insert(0);
    // The rolls sit on both sides of each border: 9 and 10, 74 and 75, 84 and 85. Prize 0 comes up
    // in the lowest and the highest range but not between them.
    const std::pair<int, std::set<int>> kCases[] = {{9, {0, 6}},      {10, kSmall},     {74, kSmall},
                                                    {75, kAllButVip}, {84, kAllButVip}, {85, all}};
    for (const auto& [roll, prizes] : kCases) {
        std::set<int> seen;
        // With at most twelve prizes, 500 draws make it very unlikely that a possible one is
        // missed, so the sets can be compared for equality.
        for (int i = 0; i < 500; ++i) seen.insert(SpinWheel::DrawPrize(roll, 2, 12));
        EXPECT_EQ(seen, prizes) << roll;
    }
}

} // namespace
} // namespace ruvo::store
