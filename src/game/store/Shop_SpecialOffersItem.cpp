/*
 * Fills one offer tile and turns it into a notice once its content is owned. Initialize writes the
 * prices and checks a starter pack's saved flag, while InitializeData fills in the car's name and
 * art and skips starter packs. Those two and Buy share ShowUnavailable, which sets isBought and
 * puts the reason where the price stood.
 */
#include "game/store/Shop_SpecialOffersItem.h"

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "game/store/CafePayment.h"
#include "game/store/RewardTables.h"
#include "game/store/Shop_CarBoxHandler.h"
#include "game/store/StoreRules.h"
#include "platform/Prefs.h"

namespace ruvo {

using namespace store;

namespace {
constexpr float kNoticeFontSize = 30;
} // namespace

void Shop_SpecialOffersItem::Initialize(int price) {
    if (type == specialType::none && platform::Prefs::GetInt(save) == 1) return ShowUnavailable(SoldOutText());
    // Every id but the first pack's lands on entry 1, so the id is compared again below before the
    // pack's car counts.
    const StarterPack& pack = kStarterPacks[id == kStarterPacks[0].productId ? 0 : 1];
    if (CafePayment::IsIran()) {
        price_txt->text = Toman(price);
        // The product is formed in 64 bits, because a price times its multiple may not fit an int.
        offPrice_txt->text = std::to_string(std::int64_t{price} * pack.priceMultiple);
    }
    // This comes after the prices, so that the notice replaces them.
    if (id == pack.productId && GetCarBought(pack.car)) {
        ShowUnavailable(LH::DC("You already have this car", "این ماشین خریداری شده"));
    }
}

void Shop_SpecialOffersItem::InitializeData(int carId) {
    if (type == specialType::none || !InRange(Content().CarName, carId)) return;
    currentId = carId;
    if (GetCarBought(carId)) ShowUnavailable(SoldOutText());
    if (const auto* art = Shop_CarBoxHandler::ins()) {
        sp1->sprite = art->CarBgSprite(carId);
        sp2->sprite = art->CarBaseSprite(carId);
    }
    itemName->text = ToUpper(Content().CarName[carId]);
}

void Shop_SpecialOffersItem::Buy() {
    if (type == specialType::none) platform::Prefs::SetInt(save, 1);
    ShowUnavailable(SoldOutText());
}

bool Shop_SpecialOffersItem::GetCarBought(int carId) { return Holder().GetBoughtCar(carId); }

void Shop_SpecialOffersItem::ShowUnavailable(const std::string& reason) {
    isBought = true;
    price_txt->text = reason;
    price_txt->size = kNoticeFontSize;
    SetShown(offPrice_txt, false);
}

} // namespace ruvo
