/*
 * Credits gold and coin purchases and records shop counters and the no-ads choice. `firstBuyGem`
 * is both flag and counter: 0 means that the next gold purchase is doubled, and a larger value
 * counts menu loads since the last one.
 */
#include "game/playerdata/DH.h"

#include "game/backend/player_stat.h"
#include "game/store/PurchaseGemHandler.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

namespace {
/// After this many menu loads without a gold purchase the next one is doubled again.
constexpr int kLoadsUntilDoubleGold = 100;
} // namespace

void DH::Shopping(int i) {
    if (i < 0) return;
    // The list grows on demand: index 5 on a list of 3 makes it 6 long.
    if (i >= Count(playerData.shopList)) playerData.shopList.resize(i + 1);
    ++playerData.shopList[i];
}

void DH::BuyGem(std::string_view check, int k) {
    if (!IsGuard(check) || !InRange(gameData.gemValue, k)) return;
    SFXHandler::Buttons(Sfx::kPurchase);
    ChangeGems(gameData.gemValue[k] * (playerData.firstBuyGem == 0 ? 2 : 1));
    playerData.firstBuyGem = 1;
    if (auto* packs = PurchaseGemHandler::ins()) packs->IniteFirstTime();
    Save();
}

void DH::BuyCoin(std::string_view check, int k) {
    if (!IsGuard(check) || !InRange(gameData.coinValue, k) || !InRange(gameData.coinCost, k)) return;
    if (auto* statistics = player_stat::ins()) statistics->Coins(k);
    SFXHandler::Buttons(Sfx::kPurchase);
    ChangeCoins(gameData.coinValue[k]);
    ChangeGems(-gameData.coinCost[k]);
    Save();
}

void DH::HandlerFirsTimeGem() {
    int& loads = playerData.firstBuyGem;
    // A purchase sets 1, so the 100th call after it returns the count to 0. From there it stays 0
    // until gold is bought.
    if (loads > 0) loads = loads < kLoadsUntilDoubleGold ? loads + 1 : 0;
}

void DH::SetNoAds(bool no) {
    playerData.noAds = no;
    Save();
}

} // namespace ruvo
