/*
 * Handles owning, buying and selecting cars, and derives the figures that follow from a car's
 * class. Each way of buying ends in GiveCar, which marks the car as owned and makes it the current
 * one, and then saves. The methods that take a price or cards do not test the balance, so the
 * caller must have done that first. Class lookups turn a letter into a number that indexes
 * kCarClasses.
 */
#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/gameplay/GameManager.h"
#include "game/menu/CarList.h"
#include "game/menu/TutorialHandler.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/CarClasses.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/Notification.h"
#include "game/playerdata/SFXHandler.h"

namespace ruvo {
namespace {

// Turns a coin price into gems by whole division: a car of 90,000 coins costs 300 gems.
constexpr int kCoinsPerGem = 300;
/// Every class above D gets this much less time for a mission.
constexpr float kTimeCut = 0.2f;

/// The guided tutorial goes on with the first car, however that is paid for.
void NoteGaragePurchase(const PlayerData& player) {
    if (!player.doneTutorial) TutorialHandler::Set(TutorialStep::kNickname);
}

} // namespace

// Does not save, so each caller has to. An id outside the car list changes nothing.
void DH::GiveCar(int id) {
    if (!InRange(playerData.cars, id)) return;
    CurrentCar(id);
    playerData.cars[id].car = 1;
    playerData.boughtCar = true;
}

void DH::BuyCar(int id, int price) {
    ChangeCoins(-price);
    GiveCar(id);
    NoteGaragePurchase(playerData);
    Save();
}

void DH::BuyCar(std::string_view check, int id) {
    if (check != gameData.check) return;
    GiveCar(id);
    if (auto* garage = CarList::ins()) garage->SynceWithPayment(id);
    Save();
}

void DH::BuyCarGem(int id, int price) {
    ChangeGems(-price);
    GiveCar(id);
    NoteGaragePurchase(playerData);
    Save();
}

void DH::BuyCarCard(int type, int carId) {
    // Spending the cards saves, so the car comes first: no save holds the payment without it.
    GiveCar(carId);
    NoteGaragePurchase(playerData);
    // Car cards are counted by car id, which is why carId goes in as the card class.
    UseCards(type, carId, At(gameData.cardPrice_Car, carId));
    Save();
}

void DH::BuyMultipleCars(const std::vector<int>& id) {
    std::vector<int> pack = id;
    // Ascending order brings duplicates together and leaves the highest newly given id as the
    // current car. With {7, 3, 7} and neither owned, 3 and 7 are given and the second 7 counts as
    // already owned.
    std::sort(pack.begin(), pack.end());
    int refund = 0, already = 0;
    for (int car : pack) {
        if (GetBoughtCar(car)) {
            ++already;
            // Half the gem price comes back for a car the player has: 150 gems for one priced at
            // 300.
            refund += GetCarGemPrice(car) / 2;
        } else if (InRange(playerData.cars, car)) {
            GiveCar(car);
            if (auto* garage = CarList::ins()) garage->SynceWithPayment(car);
        }
    }
    ChangeGems(refund);
    SFXHandler::Buttons(Sfx::kPurchase);
    Notification::Success(Msg::kCarPurchased);
    if (already > 0) {
        Notification::Do(Notification::kSuccess,
                         Format("{} طلا به ازای{} ماشین، به حساب شما اضافه شد", refund, already));
    }
    playerData.boughtCar = true;
    Save();
}

void DH::CurrentCar(int id) {
    if (!InRange(playerData.cars, id)) return;
    playerData.curCar = id;
    // The game manager holds its own copy of the current car, so both are set together.
    if (auto* game = GameManager::ins()) game->CurrentCar = id;
}

bool DH::GetBoughtCar(int id) const { return InRange(playerData.cars, id) && playerData.cars[id].car == 1; }

int DH::GetCarGemPrice(int id) const { return At(gameData.CarsPrices, id) / kCoinsPerGem; }

std::string DH::GetCurCarName() const { return ToUpper(At(gameData.CarName, ViewedCar())); }

bool DH::KmChecker(int carId) const { return playerData.km >= At(gameData.KM_Needed, carId); }

// Prefers the car picked in the garage list. Without a list, or with a pick outside the car range,
// it is the current car.
int DH::ViewedCar() const {
    const CarList* garage = CarList::ins();
    return garage && InRange(playerData.cars, garage->curBtn) ? garage->curBtn : playerData.curCar;
}

std::string DH::GetCarClassType(int id) const { return At(gameData.carClass, id); }

// An unknown class counts as the lowest, 0, because callers use the result as an index into
// kCarClasses.
int DH::GetCarClassTypeNumber(int id) const { return Max(CarClassNumber(GetCarClassType(id)), 0); }

std::string DH::GetCarClassNameConverter(int id) { return std::string(At(kCarClasses, id, kCarClasses[0]).letter); }

std::string DH::GetCarClassNameByNumber(int id) { return GetCarClassNameConverter(CarClassOf(id)); }

int DH::GetRandomOpponent() const {
    const int required = GameManager::ins() ? GameManager::ins()->League_CurrentClass : 0;
    // A car below the league's class is matched as if it were of that class; otherwise its own
    // class decides.
    const int number = CarClassNumber(GetCarClassTypeNumber() < required ? GetCarClassNameConverter(required)
                                                                         : GetCarClassType(playerData.curCar));
    // The draw includes both ends while endId lies one past the class, hence the minus one: ids 10
    // to 20 draw from 10 to 19.
    return number < 0 ? 0 : CF::GetRandomValue(kCarClasses[number].firstId, kCarClasses[number].endId - 1);
}

float DH::PrizePercent() const { return kCarClasses[GetCarClassTypeNumber()].prizeFactor; }

int DH::GetGPTopSpeedFromCarClass() const { return kCarClasses[GetCarClassTypeNumber()].missionSpeed; }

int DH::GetGPTimeFromCarClass(int value) const {
    // The cut is truncated before it is subtracted: 33 loses 6, not 6.6, and becomes 27.
    return GetCarClassTypeNumber() == 0 ? value : value - static_cast<int>(static_cast<float>(value) * kTimeCut);
}

} // namespace ruvo
