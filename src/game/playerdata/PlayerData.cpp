/*
 * Forces the saved car, tuning, star and login day numbers into range; the other numbers pass
 * unchanged.
 */
#include "game/playerdata/PlayerData.h"

#include "engine/core/Lists.h"
#include "engine/core/Scalar.h"

namespace ruvo {
namespace {

void Limit(int& value, int highest) { value = Clamp(value, 0, highest); }

} // namespace

void PlayerData::Repair() {
    Limit(curCar, kCarCount - 1);
    for (int& id : currentCarIdOffer) Limit(id, kCarCount - 1);
    for (PD_Cars& car : cars) {
        car.stats.VisitFields([](auto&... levels) { (Limit(levels, kMaxTuningLevel), ...); });
        Limit(car.starPercent, kMaxStars);
    }
    Limit(dailyLogin.day, Count(dailyLogin.collected) - 1);
    // Only grown, with zeros for the new entries: 30 become 50, while 60 stay 60 and lose no
    // purchases.
    if (Count(shopList) < kShopListLength) shopList.resize(kShopListLength);
}

} // namespace ruvo
