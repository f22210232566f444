/*
 * Turns a pack's index into a product id for the payment handler, and fills the shop's gold labels
 * and first-purchase notes.
 */
#include "game/store/PurchaseGemHandler.h"

#include "game/store/CafePayment.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

std::string PurchaseGemHandler::GetProductId(int k) {
    // Indexes start at 0 and ids at 1: pack 0 becomes Gold_1 and pack 5 Gold_6, before EditionId
    // adapts it.
    return k >= 0 && k < kCurrencyPacks ? CafePayment::EditionId(Format("Gold_{}", k + 1)) : "";
}

void PurchaseGemHandler::Purchase(int k) { CafePayment::ins()->Purchase(GetProductId(k)); }

void PurchaseGemHandler::Do(std::string_view check, int k) { Holder().BuyGem(check, k); }

void PurchaseGemHandler::IniteValue() {
    GameData& content = Content();
    // Other editions keep the content table's values, and their cost labels are not written here.
    if (CafePayment::IsIran()) {
        content.gemCost = Holder().priceBackup.GoldCost();
        content.gemValue = Holder().priceBackup.GoldValue();
        ShowTomans(costs, content.gemCost);
    }
    ShowNumbers(value, content.gemValue);
    // Runs last because the notes show gemValue as the extra amount.
    IniteFirstTime();
}

void PurchaseGemHandler::IniteFirstTime() {
    ShowAll(firsTimeObj, Player().firstBuyGem == 0);
    for (int k = 0; k < Count(firstTimeTextes); ++k) {
        firstTimeTextes[k]->text =
            Format("+<color=#57FF99>{}</color> {}", At(Content().gemValue, k), LH::DC("1st Purchase", "در خرید اول"));
    }
}

} // namespace ruvo
