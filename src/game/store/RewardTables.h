#pragma once

#include <array>
#include <vector>

#include "game/store/Reward.h"

namespace ruvo {

inline constexpr int kLoginDays = 7;
inline constexpr int kFestivalDays = 10;
inline constexpr int kWheelPrizeCount = 12;

/// Tickets in each of the shop's packs.
inline constexpr std::array kTicketPacks{5, 15, 35};

/// The festival's last gift is this many cards of one of these cars.
inline constexpr int kFestivalCarCards = 75;
inline constexpr std::array kFestivalCars{40, 42, 43, 44, 45, 47, 48};

struct StarterPack {
    const char* productId;
    const char* soldKey; ///< in the preferences
    int coins;
    int gems;
    int car;
    int chestTier;
    int priceMultiple; ///< the crossed-out price is this many times the real one
};
inline constexpr std::array<StarterPack, 2> kStarterPacks{{
    {"StarterPack_1", "starter_pack_1", 100'000, 300, 21, 2, 4},
    {"StarterPack_2", "starter_pack_2", 300'000, 900, 37, 3, 5},
}};

/// The product ids of the car offers of classes C, B, A and S, and the car chest that comes with each.
inline constexpr std::array<std::string_view, 4> kCarOfferIds{"off_car_class_c", "off_car_class_b", "off_car_class_a",
                                                              "off_car_class_s"};
inline constexpr Reward kCarOfferChest = Reward::CarChest(3, false);

// Each of these is empty for an argument outside its table.

std::vector<Reward> LoginRewards(int day);
/// Days 0 to 8; the last day is the choice of a car.
std::vector<Reward> FestivalRewards(int day);
std::vector<Reward> WheelPrize(int index);
std::vector<Reward> BundleContents(int type);
std::vector<int> CarPackCars(std::string_view productId);

} // namespace ruvo
