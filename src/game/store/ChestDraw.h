#pragma once

#include <array>
#include <vector>

#include "game/store/Cards.h"

namespace ruvo {

inline constexpr int kChestTiers = 4;

/// The numbers of the car classes.
enum CarBand { kClassD, kClassC, kClassB, kClassA, kClassS };

/// Which chest is opened; the fields are the arguments of `Shop_BoxHandler::Do`.
struct Chest {
    int id = 0;
    bool isShop = true;
    bool isCar = false;
    int multiple = 1;
    bool noQuest = false;
    int carType = -1;

    bool IsLeague() const { return !isShop && !isCar; }
    bool IsFree() const { return isShop && id == 0; }
    int Tier() const { return IsLeague() ? id - 1 : id; }
    bool IsValid() const { return Tier() >= 0 && Tier() < kChestTiers; }
    int CardCount() const;
};

/// Card counts by card type or by car id. A list without cards is empty.
struct ChestCards {
    std::array<std::vector<int>, kCardRarityCount> byRarity;
    std::vector<int> cars;
};

/// The rarity of one card from a chest of that tier.
int RandomPrize(int tier);
/// The type of one customisation card of that rarity.
int RandomCardType(int rarity);
/// The car of one card from a chest of that tier.
int RandomPrize_Car(int tier);
/// One of the playable cars of a class.
int RandomCar(int carClass);
/// Draws without granting.
ChestCards DrawChest(const Chest& chest);

} // namespace ruvo
