/*
 * Sells coin packs for gold in two steps. Purchase checks the budget and remembers the pack, and
 * AccepetAlert completes the sale of that pack.
 */
#include "game/store/PurchaseCoinHandler.h"

#include "game/menu/CA.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

void PurchaseCoinHandler::Purchase(int k) {
    const int price = At(Content().coinCost, k);
    if (!Holder().Gem_BudgetChecker(price, true)) return;
    // Set only after the budget check, so a refused purchase does not change the pending pack.
    lastId = k;
    const int coins = At(Content().coinValue, k);
    AskToPay(CA::kCoinPack, LH::DC(Format("Are you sure to buy {} ?", coins), Format("خرید {} پول", coins)), price,
             CA::kGemIcon);
}

// The exchange empties lastId before the purchase runs, so a second confirmation passes -1 instead
// of the same pack.
void PurchaseCoinHandler::AccepetAlert() { Do(kGrantGuard, std::exchange(lastId, -1)); }

void PurchaseCoinHandler::Do(std::string_view check, int k) { Holder().BuyCoin(check, k); }

void PurchaseCoinHandler::IniteValue() {
    // The lists go back into the content table, where Purchase reads the price and the amount it
    // asks for.
    GameData& content = Content();
    content.coinCost = Holder().priceBackup.CoinCost();
    content.coinValue = Holder().priceBackup.CoinValue();
    ShowNumbers(value, content.coinValue);
    ShowNumbers(costs, content.coinCost);
}

} // namespace ruvo
