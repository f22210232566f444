/*
 * Builds the packs of the shop's gold and coin tabs, and a free video tile for both. A shared
 * helper lays the packs out in rows, and the two tab builders hand it a callback that makes one
 * tile and files its labels with a handler, in pack order. ShopPanelHandler and GooglePayments
 * have to exist by then, because their lists are filled through `ins()`.
 */
#include "scenes/store/ShopTabs.h"

#include "engine/core/Format.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/store/FreeCoin.h"
#include "game/store/GooglePayments.h"
#include "game/store/PurchaseCoinHandler.h"
#include "game/store/PurchaseGemHandler.h"
#include "game/store/ShopPanelHandler.h"
#include "scenes/kit/Kit.h"
#include "scenes/store/ShopTile.h"

namespace ruvo::scenes {
namespace {

constexpr int kPacksPerRow = 3;

/// Makes the tab a row that holds the packs, and calls `addPack(row, k)` for each.
void AddPacks(Object& tab, RefList<Animator>& entries, const std::function<Object&(Object&, int)>& addPack) {
    tab.Add<ui::Layout>(ui::Layout::Kind::Row, kit::kGap);
    Object& packs = kit::Column(tab, Grow());
    Object* row = nullptr;
    for (int k = 0; k < kCurrencyPacks; ++k) {
        // Pack 0 meets the test, so `row` is set before its first use. Packs 0 to 2 share a row
        // and pack 3 opens the next.
        if (k % kPacksPerRow == 0) row = &kit::Row(packs, Grow());
        entries.push_back(kit::Bump(addPack(*row, k), "1", 0.05f));
    }
}

// Returns the tile hidden, so it stays out of sight until the handler that keeps it shows it.
Object& AddVideoTile(Object& tab, std::string name, ui::Sprite picture, int amount, kit::Action watch) {
    const ShopTile tile =
        MakeShopTile(tab, std::move(name), Item(300),
                     {{"FREE", "رایگان"}, kit::kGood, {"WATCH", "تماشا"}, {}, PriceLook::Video}, std::move(watch));
    Object& column = kit::Column(tile.stage, Fill(), 10, ui::Align::Center);
    kit::Picture(column, std::move(picture), Item(0, 250));
    kit::Label(column, "+" + CF::Comma(amount), Item(0, 70), kit::kTitle);
    kit::Label(column, {"for watching a short video", "با تماشای یک ویدیوی کوتاه"}, Item(0, 90), kit::kBody.Top());
    return kit::Hidden(tile.root);
}

} // namespace

void BuildGoldTab(Object& tab, Object& handlers) {
    auto& gold = handlers.Add<PurchaseGemHandler>();
    // The callback runs within AddPacks, so it can hold `gold` by reference. The purchase action
    // runs on a later tap and copies `k` instead.
    AddPacks(tab, ShopPanelHandler::ins()->gem_anim, [&gold](Object& row, int k) -> Object& {
        const ShopTile tile = MakeShopTile(row, Format("GoldPack{}", k), Grow(), {.hue = kit::kGem},
                                           [k] { PurchaseGemHandler::Purchase(k); });
        tile.Show(art::GemHeapPicture(k));
        tile.title.size = 50;
        // The handler's lists take one entry per pack, so index k means the same tile in `value`,
        // `costs`, `firstTimeTextes` and `firsTimeObj`.
        gold.value.push_back(tile.title);
        gold.costs.push_back(tile.price);
        GooglePayments::ins()->prices[GooglePayments::kGold + k] = tile.price;

        ui::Text& bonus = kit::Tag(tile.stage, "", Bottom(0, 0, kFit, 44), kit::kInk.WithAlpha(0.85f));
        bonus.color = kit::kText;
        gold.firstTimeTextes.push_back(bonus);
        gold.firsTimeObj.push_back(kit::Holder(bonus));
        return tile.root;
    });
}

void BuildCoinTab(Object& tab, Object& handlers) {
    auto& coins = handlers.Add<PurchaseCoinHandler>();
    AddPacks(tab, ShopPanelHandler::ins()->coin_anim, [&coins](Object& row, int k) -> Object& {
        // Coin packs carry a gem as their currency picture, and their price labels go to the coin
        // handler alone, not to GooglePayments.
        const ShopTile tile =
            MakeShopTile(row, Format("CoinPack{}", k), Grow(), {.hue = kit::kOrange, .currency = art::GemPicture()},
                         kit::Call(&PurchaseCoinHandler::Purchase, k));
        tile.Show(art::CoinHeapPicture(k));
        tile.title.size = 50;
        coins.value.push_back(tile.title);
        coins.costs.push_back(tile.price);
        return tile.root;
    });
}

// Call this after the two tab builders: AddPacks turns a tab into a row, and the video tile then
// joins that row behind the packs.
void BuildFreeVideos(Object& goldTab, Object& coinTab, Object& handlers) {
    const GameData& content = DH::ins()->gameData;
    auto& videos = handlers.Add<FreeCoin>();
    videos.gemObj = AddVideoTile(goldTab, "FreeGold", art::GemHeapPicture(1), content.freeVideoReward_gem,
                                 kit::Call(&FreeCoin::ReqVideo_Gem, kGrantGuard));
    videos.coinObj = AddVideoTile(coinTab, "FreeCoins", art::CoinHeapPicture(1), content.freeVideoReward_coin,
                                  kit::Call(&FreeCoin::ReqVideo_Coin, kGrantGuard));
}

} // namespace ruvo::scenes
