/*
 * Keeps the player's card counts and works out what a card is worth in coins. The counting methods
 * go through Stock, which finds one counter by card type and class; the class is a rarity or, for
 * car cards, a car id. A kind that does not exist reads as 0 or an empty string, and a change to
 * its count is skipped. Methods that change a count also refresh the inventory screen, but just
 * while the menu is open.
 */
#include "engine/core/Lists.h"
#include "game/gameplay/GameManager.h"
#include "game/playerdata/Amounts.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/Notification.h"
#include "game/store/Cards.h"
#include "game/store/Inventory.h"

namespace ruvo {
namespace {

constexpr int kUseCardsQuest = 15;

/// A card's worth in coins, by type and rarity. Car cards are priced by their car.
constexpr std::array<PerRarity, kCardTypeCount> kCardWorth = {{
    {750, 1500, 2500, 3500},  // pattern
    {350, 700, 1500, 2500},   // rims
    {200, 400, 800, 1250},    // brakes
    {650, 1200, 2400, 3500},  // spoiler
    {1000, 1000, 1000, 1000}, // suspension
    {1000, 1000, 1000, 1000}, // plate
    {1500, 1500, 1500, 1500}, // fly kit
    {1250, 1250, 1250, 1250}, // back-fire
    {},                       // car
    {1000, 1750, 2800, 4000}, // interior
    {750, 1500, 2500, 3500},  // steering wheel
}};

/// The count of one kind of card; null when there is no such kind.
template <class Cards>
auto* Stock(Cards& cards, int type, int classes) {
    decltype(cards.cars.data()) count = nullptr;
    int field = 0;
    // A type is the position of a field in VisitFields order, so reordering that visit changes
    // which cards a type means. The position moves on at each field, match or not: type 3 with
    // class 2 ends at the third entry of the fourth field.
    const auto look = [&](auto& counts) {
        if (field++ == type && InRange(counts, classes)) count = &counts[classes];
    };
    cards.VisitFields([&](auto&... counts) { (look(counts), ...); });
    return count;
}

Inventory* MenuInventory() { return GameManager::IsMenu() ? Inventory::ins() : nullptr; }

} // namespace

int DH::CardAmount(int type, int classes) const {
    const int* count = Stock(playerData.cards, type, classes);
    return count ? *count : 0;
}

std::string DH::GetCardAmount(int type, int classes) const {
    const int* count = Stock(playerData.cards, type, classes);
    return count ? std::to_string(*count) : "";
}

// The price is a number of cards, not coins. Nothing is taken here; spending is a separate call to
// UseCards.
bool DH::CardsChecker(int type, int classes, int price) const {
    if (CardAmount(type, classes) >= price) return true;
    Notification::Failure(Msg::kNotEnoughCards);
    return false;
}

void DH::UseCards(int type, int classes, int amount) {
    if (int* count = Stock(playerData.cards, type, classes)) AddTo(*count, -static_cast<long long>(amount));
    // Passes 1 for each call, however many cards were spent.
    SetDailyQuest(kUseCardsQuest, 1);
    if (Inventory* inventory = MenuInventory()) inventory->Initialize();
}

void DH::AddCard(int itemType, int amount, int itemClass, bool needSave) {
    Inventory* inventory = MenuInventory();
    if (inventory) inventory->SwapTap(itemType);
    if (int* count = Stock(playerData.cards, itemType, itemClass)) AddTo(*count, amount);
    if (inventory) inventory->Add(itemType, itemClass, amount);
    if (needSave) Save();
}

void DH::AddCardByPurchaseLuckyBox(int itemType, int amount, int itemClass) {
    AddCard(itemType, amount, itemClass, false);
}

// Holds the types whose worth rises with rarity; those with one flat worth are added in the
// legendary list.
std::vector<int> DH::GetCustomizeCommonCardTypeList() {
    return {kPatternCard, kRimCard, kBrakeCard, kSpoilerCard, kInteriorCard, kSteeringCard};
}

std::vector<int> DH::GetCustomizeLegendaryCardTypeList() {
    return {kPatternCard, kRimCard, kBrakeCard,    kSpoilerCard,  kSuspensionCard,
            kPlateCard,   kFlyCard, kBackFireCard, kInteriorCard, kSteeringCard};
}

std::vector<int> DH::GetCardTypeList() {
    return {kPatternCard, kRimCard,      kBrakeCard, kSpoilerCard,  kSuspensionCard,
            kPlateCard,   kBackFireCard, kCarCard,   kInteriorCard, kSteeringCard};
}

int DH::CardRealPrice(int type, int classes) const {
    if (type == kCarCard) return GetCarCardPrice(classes);
    // An unknown type is priced as a steering wheel and an unknown rarity as the last one in its
    // row, so rims at class 9 give 2500.
    const PerRarity worth = At(kCardWorth, type, kCardWorth[kSteeringCard]);
    return At(worth, classes, worth.back());
}

int DH::GetCarCardPrice(int id) const {
    const int cards = At(gameData.cardPrice_Car, id);
    // Shares the car's price among the cards it takes and drops the remainder: 100,000 coins over
    // 30 cards make 3333 each. The zero test has to come before the division.
    return cards == 0 ? 0 : gameData.CarsPrices[id] / cards;
}

} // namespace ruvo
