/*
 * Sells packs of cars: Check sends a pack not yet fully owned through CafePayment, whose catalogue
 * calls Do to hand over the cars and refresh the labels.
 */
#include "game/store/CarPackHandler.h"

#include <algorithm>

#include "game/store/CafePayment.h"
#include "game/store/RewardTables.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

namespace {

bool OwnsWholePack(std::string_view id) {
    const std::vector<int> cars = CarPackCars(id);
    // all_of is true for an empty list, so without the first test an id without cars would count
    // as owned.
    return !cars.empty() && std::ranges::all_of(cars, [](int car) { return Holder().GetBoughtCar(car); });
}

} // namespace

void CarPackHandler::Initialize() {
    if (OwnsWholePack("CarPack_1")) ui::SetText(pack1, kPurchasedText);
    if (OwnsWholePack("CarPack_2")) ui::SetText(pack2, kPurchasedText);
}

void CarPackHandler::Check(std::string_view id) {
    if (OwnsWholePack(id)) return Notification::Success(Msg::kPackAlreadyOwned);
    CafePayment::ins()->Purchase(id);
}

void CarPackHandler::Do(std::string_view check, std::string_view id) {
    const std::vector<int> cars = CarPackCars(id);
    if (!IsGuard(check) || cars.empty()) return;
    Holder().BuyMultipleCars(cars);
    if (ins()) ins()->Initialize();
}

} // namespace ruvo
