/*
 * Fixed lookup tables that turn a day, a wheel position, a bundle number or a product id into what
 * it gives. The functions build lists and grant nothing; the caller shows the records and hands
 * them out. Positions count from zero and carry meaning, so moving an entry changes what an
 * existing number gives.
 */
#include "game/store/RewardTables.h"

#include "engine/core/Lists.h"
#include "game/playerdata/CF.h"
#include "game/store/ChestDraw.h"

namespace ruvo {

namespace {

using Rewards = std::vector<Reward>;
using R = Reward;

constexpr Reward kPass{Reward::Kind::Pass};
constexpr Reward kShortVip = R::Vip(5 * kSecondsPerHour);
constexpr Reward kMonthOfVip = R::Vip(30 * kSecondsPerDay);
constexpr Reward kBundleGems = R::Gems(1000);
constexpr Reward kBundleCoins = R::Coins(350'000);
constexpr Reward kBundleTickets = R::Tickets(100);

// 10 is the multiple and 3 the tier, so this is one tier-3 chest opened ten times over. The
// default carType of -1 asks for no particular class.
constexpr Reward TenCarChests(int carType = -1) { return {Reward::Kind::CarChest, 10, 3, true, false, carType}; }

} // namespace

Rewards LoginRewards(int day) {
    // Built on the first call and kept, while each call returns its own copy. Day 5 gives a tier-2
    // car chest, and day 6 gives VIP, coins and gems together.
    static const std::array<Rewards, kLoginDays> kDays{{
        {R::Coins(5000)},
        {R::Gems(5)},
        {R::Tickets(3)},
        {R::Coins(10'000)},
        {R::Gems(10)},
        {R::CarChest(2, false)},
        {kShortVip, R::Coins(15'000), R::Gems(15)},
    }};
    return At(kDays, day);
}

Rewards FestivalRewards(int day) {
    // One entry short of kFestivalDays: index 9, the last day, falls outside and gives an empty
    // list.
    static const std::array<Rewards, kFestivalDays - 1> kDays{{
        {Reward{Reward::Kind::NewSeason}, kPass},
        {R::Coins(30'000)},
        {R::Chest(3)},
        {R::Tickets(5)},
        {R::Vip(5 * kSecondsPerDay)},
        {R::Gems(50)},
        {R::CarChest(3)},
        {R::Tickets(10)},
        {R::Gems(100)},
    }};
    return At(kDays, day);
}

Rewards WheelPrize(int index) {
    // The size is tied to kWheelPrizeCount: an extra prize would not compile, but a missing one
    // would leave a default Reward, a single coin, at the end.
    constexpr std::array<Reward, kWheelPrizeCount> kPrizes{
        kShortVip,      R::Gems(1),    R::Chest(1),   R::Coins(1500),   R::Coins(500), R::Gems(25),
        R::CarChest(1), R::Coins(750), R::Tickets(2), R::Coins(10'000), R::Gems(2),    R::Coins(3000)};
    return InRange(kPrizes, index) ? Rewards{kPrizes[index]} : Rewards{};
}

Rewards BundleContents(int type) {
    // Type 7, for example, gives ten class A car chests, 1000 gems and 350,000 coins.
    static const std::vector<Rewards> kBundles{
        {kMonthOfVip, kPass, kBundleGems},
        {kMonthOfVip, kBundleGems, kBundleCoins},
        {kPass, kBundleGems, kBundleCoins},
        {TenCarChests(), kBundleGems, kBundleCoins},
        {kMonthOfVip, TenCarChests(), kBundleGems},
        {kPass, TenCarChests(), kBundleGems},
        {TenCarChests(), kBundleTickets, kBundleGems},
        {TenCarChests(kClassA), kBundleGems, kBundleCoins},
        {TenCarChests(kClassS), kBundleGems, kBundleCoins},
        {TenCarChests(), R::Gems(10'000), R::Coins(3'000'000)},
        {kPass, kBundleTickets, kBundleGems},
    };
    return At(kBundles, type);
}

std::vector<int> CarPackCars(std::string_view productId) {
    // Ids match exactly, case included. The third pack has 30 cars, among them all five of the
    // first two packs.
    if (productId == "CarPack_1") return {21, 37};
    if (productId == "CarPack_2") return {39, 48, 56};
    if (productId != "CarPack_3") return {};
    return {4,  9,  10, 11, 13, 15, 16, 19, 20, 21, 23, 24, 30, 33, 34,
            36, 37, 39, 40, 42, 43, 44, 45, 47, 48, 50, 52, 53, 54, 56};
}

} // namespace ruvo
