/*
 * Sells car chests and supplies the art for car cards. Buying runs from Check through the offer to
 * AcceptAlert, and the opening itself is left to Shop_BoxHandler::Do. The cells in cars are shared
 * with the opening panel, so filling them here is also what prepares the cards of a reveal.
 */
#include "game/store/Shop_CarBoxHandler.h"

#include "game/store/Inventory_Item.h"
#include "game/store/Shop_BoxHandler.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

void Shop_CarBoxHandler::Initialize() { ShowNumbers(costs, Content().car_boxCost); }

void Shop_CarBoxHandler::Check(int id) {
    if (id > 0) return Offer(id, At(Content().car_boxCost, id - 1), true);
    if (FreeChestReady()) Shop_BoxHandler::Do(Guard(), 0, true, true, 1, false, -1);
}

void Shop_CarBoxHandler::AcceptAlert(int a) {
    // Emptied as it is read, so a repeated confirmation finds 0 and stops below.
    const int id = std::exchange(id_temp, 0);
    if (!InRange(Content().car_boxCost, id - 1)) return;
    // For tile 2 and a of 10 the price is ten times car_boxCost[1], and a single Do call then
    // opens all ten.
    const int price = a * Content().car_boxCost[id - 1];
    if (!Holder().Gem_BudgetChecker(price, true) || !Holder().Gem_CostChecker(price)) return;
    Shop_BoxHandler::Do(Guard(), id, false, true, a, false, -1);
}

ui::Sprite Shop_CarBoxHandler::CarBgSprite(int id) const { return At(carSprite, id); }

ui::Sprite Shop_CarBoxHandler::CarBaseSprite(int id) const { return At(carColorSprite, id); }

void Shop_CarBoxHandler::Dress(Inventory_Item& cell, int carId, int count) const {
    cell.SetupData(CarBgSprite(carId), CarBaseSprite(carId), DH::GetCarClassNameByNumber(carId),
                   At(Content().CarName, carId), count);
}

void Shop_CarBoxHandler::InitilizeCarCardsData() {
    for (int id = 0; id < Count(cars); ++id) {
        // A data push must not blank the cards of a chest that is being looked at.
        if (!IsShown(cars[id])) InitilizeCarCardsData(id, 0);
    }
}

void Shop_CarBoxHandler::InitilizeCarCardsData(int i, int value) {
    // An id with no cell is ignored.
    if (Inventory_Item* cell = At(cars, i)) Dress(*cell, i, value);
}

} // namespace ruvo
