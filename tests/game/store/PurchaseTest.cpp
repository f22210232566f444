/*
 * Buys with real prices and with gems, and checks that every purchase ends in the right grant and
 * the right report to the server. The path runs from a tile or product id through the payment
 * handler to the player's data, with shopList counting sales by catalogue index. Editions differ
 * in their product ids and price lists, so some tests start a session for a particular one. The
 * last tests cover where price labels come from and how a VIP period starts, grows and ends.
 */
#include "game/menu/PanelsHandler.h"
#include "game/store/AdiveryHandler.h"
#include "game/store/CafePayment.h"
#include "game/store/GooglePayments.h"
#include "game/store/RemoveAdHandler.h"
#include "game/store/ShopPanelHandler.h"
#include "game/store/Shop_VIP.h"
#include "game/store/StoreSession.h"
#include "platform/AdNetwork.h"
#include "play/Shortcuts.h"

namespace ruvo::store {
namespace {

constexpr const char* kPurchased = "The item was successfully purchased";

TEST(GoldPacks, TheFirstIsDoubledAndEachIsReported) {
    StoreSession game;
    const int gems = Player().res.gem, pack = Content().gemValue[1];
    game.Go({"Shop", "GoldTab"});
    game.Expect("1st Purchase");
    game.Go({"$1.99"});
    game.Praised(kPurchased);
    // The first purchase pays twice the pack. The second, further down, adds it once, which makes
    // three packs in all.
    EXPECT_EQ(Player().res.gem, gems + 2 * pack);
    EXPECT_FALSE(game.Sees("1st Purchase"));

    std::vector<std::string> sent;
    for (const auto& request : game.Server().Requests()) {
        if (request.method == "PurchaseData" || request.method == "SendPlayerData") sent.push_back(request.method);
    }
    // Other traffic is filtered out. The purchase must be reported before the changed player data
    // is sent, and each exactly once.
    EXPECT_EQ(sent, (std::vector<std::string>{"PurchaseData", "SendPlayerData"}));
    const auto report = game.LastRequest<PurchaseData>("PurchaseData");
    EXPECT_TRUE(report.isSucceded);
    EXPECT_EQ(report.productId, "gold_2");
    EXPECT_EQ(report.market, "googleplay");
    EXPECT_EQ(report.playerData.uniqId, Player().uniqId);

    game.Go({"GoldPack1"});
    EXPECT_EQ(Player().res.gem, gems + 3 * pack);
    EXPECT_EQ(Player().shopList[1], 2);

    // These 99 calls bring the counter to 100, at which point the doubled first purchase is
    // offered again.
    for (int load = 1; load < 100; ++load) Holder().HandlerFirsTimeGem();
    EXPECT_EQ(Player().firstBuyGem, 100);
    game.PushData();
    game.Expect("1st Purchase");
}

TEST(CoinPacks, NeedTheirGoldAndOutlastARestart) {
    StoreSession game(R"({"res": {"coin": 0, "gem": 50}})");
    // The 50 gems are meant to pay for the cheapest pack exactly. If its price changed, the rest
    // of the test would lose its sense, so it stops here.
    ASSERT_EQ(Content().coinCost[0], 50);
    game.Go({"Shop", "CoinsTab", "CoinPack1"});
    game.Refused("You don't have enough gold, go to the store to buy more");
    // The refusal also moves the player to the gold tab, which is why CoinsTab is tapped again
    // below.
    EXPECT_EQ(ShopPanelHandler::ins()->lastId, ShopPanelHandler::kGold);

    game.Go({"CoinsTab", "CoinPack0", "ConfirmCancel"});
    EXPECT_EQ(Player().res.gem, 50);
    game.Go({"CoinPack0"});
    game.Expect("Are you sure to buy 15000 ?");
    game.Go({"ConfirmOk"});
    game.StartAgain();
    EXPECT_EQ(Player().res.gem, 0);
    EXPECT_EQ(Player().res.coin, 15000);
}

TEST(Shop, SellsGoldAndCoinsOverADrive) {
    StoreSession game(R"({"res": {"coin": 0, "gem": 0}})");
    play::EnterFreeRide(game);
    game.Go({"HudPause", "TopBarShop", "$0.99"});
    game.Praised(kPurchased);
    game.Go({"CoinsTab", "CoinPack0", "ConfirmOk", "ShopBack"});
    // The player starts with nothing, so the doubled first gold pack has to pay for the coins.
    EXPECT_EQ(Player().res.gem, 2 * Content().gemValue[0] - Content().coinCost[0]);
    EXPECT_EQ(Player().res.coin, Content().coinValue[0]);
    // Leaving the shop leads back to the pause menu of the drive, not to the main menu.
    EXPECT_TRUE(game.CanTap("PauseResume"));
}

TEST(Catalogue, EachEditionKnowsOnlyItsOwnIds) {
    struct Case {
        const char* id;
        int shopIndex; ///< -1: not in the catalogue
    };
    // Ids are compared with their case: Gold_1 is unknown to one edition and gold_1 to the other.
    // Bundles follow the season pass at 15, so specialbundle_11 has index 15 + 11 = 26.
    const std::pair<const char*, std::vector<Case>> kEditions[] = {
        {"googleplay",
         {{"gold_6", 5},
          {"vip_2", 7},
          {"starterpack_2", 10},
          {"seasonpass", 15},
          {"specialbundle_11", 26},
          {"Gold_1", -1},
          {"off_car_class_c", -1},
          {"24999", -1},
          {"", -1}}},
        {"myket",
         {{"Gold_1", 0},
          {"VIP_3", 8},
          {"StarterPack_1", 9},
          {"off_car_class_s", 14},
          {"SeasonPass", 15},
          {"24999", 15},
          {"gold_1", -1},
          {"specialbundle_1", -1}}},
    };
    for (const auto& [edition, cases] : kEditions) {
        StoreSession game("{}", edition);
        for (const auto& [id, shopIndex] : cases) {
            SCOPED_TRACE(id);
            std::vector<int> counts = Player().shopList;
            const int gems = Player().res.gem;
            // A known id raises its own count by one. For an unknown id the copy stays as it is,
            // so the comparison demands that nothing changed.
            if (shopIndex >= 0) ++counts[shopIndex];
            CafePayment::ins()->Purchase(id);
            game.Wait(0.3);
            // Products that contain cards put a closed chest in front, which has to be dealt
            // before the session can go on.
            if (game.CanTap("ClosedChest")) game.DealChest();
            EXPECT_EQ(Player().shopList, counts);
            const auto report = game.LastRequest<PurchaseData>("PurchaseData");
            // Unknown ids are reported to the server as well, marked as not succeeded.
            EXPECT_EQ(report.isSucceded, shopIndex >= 0);
            EXPECT_EQ(report.market, edition);
            if (shopIndex >= 0) continue;
            EXPECT_EQ(Player().res.gem, gems);
            game.Refused(CF::Messages(Msg::kSomethingWentWrong));
        }
    }
}

TEST(Catalogue, RemoveAdsAndCarPacksGrantWhatTheySell) {
    StoreSession game;
    game.Go({"Shop"});
    EXPECT_EQ(RemoveAdHandler::ins()->cost->text, kPurchasedText) << "also while the ads show";
    game.Go({"RemoveAds", "MessageClose", "RemoveAds"});
    game.Praised("Sold out");
    EXPECT_TRUE(Player().noAds);
    EXPECT_EQ(RemoveAdHandler::ins()->cost->text, kPurchasedText);

    game.Go({"CarPack1", "MessageClose", "CarPack1"});
    game.Praised("You Have All Of This Pack's Cars");
    for (const int car : {39, 48, 56}) EXPECT_TRUE(Holder().GetBoughtCar(car));
    // Four taps but two reports: the repeated ones were stopped before any payment.
    EXPECT_EQ(game.Server().Bodies("PurchaseData").size(), 2u);
}

TEST(Prices, AShortServerListFallsBackToTheLastGoodOne) {
    StoreSession game("{}", "cafe", R"({"priceData": {"iran": {
        "vip": [111, 222, 333], "seasonTicket": [5], "starterPack": [],
        "gold": {"price": [1, 2], "value": [3]}, "specialOffers": {"price": [7], "value": [8]}}}})");
    // A fresh load gives the values to fall back on, untouched by the server's lists in the
    // running session.
    const GameData shipped = GameData::Load();
    // The VIP list has all three of its prices and is used. The other lists are too short, and
    // each falls back on its own without affecting this one.
    EXPECT_EQ(Shop_VIP::ins()->prices_txt[2]->text, "333<color=white> تومان </color>");
    EXPECT_EQ(Content().seasonPassCost, shipped.seasonPassCost);
    EXPECT_EQ(Content().starterPackCost, shipped.starterPackCost);
    EXPECT_EQ(Content().gemCost, shipped.gemCost);
    EXPECT_EQ(Content().GetSpecialOffersPrice(), shipped.GetSpecialOffersPrice());
}

TEST(Prices, GooglePlayLabelsFollowTheStoresList) {
    StoreSession game(R"({"offerSoldOut": false, "regularOfferIndex": 10})");
    GooglePayments& store = *GooglePayments::ins();
    std::vector<platform::Product> products;
    // Every product gets the same price, so a label that differs from it must have been
    // calculated.
    for (const std::string& id : Holder().priceBackup.skus_google) products.push_back({id, "€0.99", 0.99});
    for (const ui::Text* label : store.prices) ASSERT_NE(label, nullptr);
    store.SetGooglePrice(products);
    const std::pair<int, const char*> kLabels[] = {{0, "€0.99"},  {5, "€0.99"},  {8, "€0.99"},
                                                   {14, "€0.99"}, {15, "€0.99"}, {16, "€3"},
                                                   {18, "€3"},    {19, "€4"},    {22, "€3"}};
    // Up to index 15 the labels repeat the store's own text. The bundle labels from 16 on are
    // worked out and shown as whole amounts in the same currency.
    for (const auto& [index, text] : kLabels) EXPECT_EQ(store.prices[index]->text, text) << index;
    // The offer index counts from 0 and the product names from 1, so index 10 gives 11.
    EXPECT_EQ(GooglePayments::SpecialBundleName(), "specialbundle_11");
}

TEST(Vip, ATierCountsOnceTheServerAgreesAndEndsAtAMenuEntry) {
    StoreSession game;
    game.RefuseRequests("SetVIP", Msg::kVipProblem);
    game.Go({"Shop", "VipTab", "VipTier0"});
    game.Refused(CF::Messages(Msg::kVipProblem));
    EXPECT_FALSE(Holder().GetVip());
    // The flag is set even though the server refused, so it does not tell whether VIP is in force.
    // GetVip() does.
    EXPECT_TRUE(Player().vip.isOnVip);

    game.Server().Fake("SetVIP", std::nullopt);
    game.Go({"VipTier0", "MessageClose"});
    game.Expect("You are become to a VIP now. Enjoy!");
    game.Go({"LETS GO", "VipTier1", "MessageClose"});
    game.Expect("7 Mounth(s) added to your VIP");
    game.Go({"LETS GO", "ShopBack", "VipBadge"});
    game.Praised(Holder().GetVipLength());
    // The second tier is added to the first instead of replacing it: 1 and 7 months of 30 days
    // make 240 days.
    EXPECT_NEAR(SecondsUntil(Player().vip.length), 8 * 30 * kSecondsPerDay, 30);
    EXPECT_TRUE(Player().vip.doubleKM);
    AdiveryHandler::Banner_Show();
    EXPECT_FALSE(platform::AdNetwork::Get().BannerShown());

    game.PassTime(250 * kSecondsPerDay);
    // The 240 days are over after 250, yet VIP lasts until the menu is entered again, so it does
    // not vanish in the middle of a session.
    EXPECT_TRUE(Holder().GetVip());
    game.StartAgain();
    game.Refused("Your VIP has expired");
    EXPECT_FALSE(Holder().GetVip());
    EXPECT_FALSE(PanelsHandler::ins()->vipObject->ActiveSelf());
}

} // namespace
} // namespace ruvo::store
