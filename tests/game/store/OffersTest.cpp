/*
 * Follows the limited offers from tile to grant: starter packs, one car per class, weekly bundles
 * and daily card offers. Each is bought through the menu or granted directly, and the player's
 * data is then compared with what the tile promised. The rest concerns time and repetition:
 * nothing sells twice, a restart keeps the offers as they were, and a new period brings new ones.
 */
#include <algorithm>
#include <set>

#include "game/menu/CA.h"
#include "game/menu/CarList.h"
#include "game/playerdata/CarClasses.h"
#include "game/store/CafePayment.h"
#include "game/store/Shop_SpecialOffer.h"
#include "game/store/Shop_SpecialOffers.h"
#include "game/store/Shop_SpecialOffersItem.h"
#include "game/store/StoreSession.h"

namespace ruvo::store {
namespace {

// With these values the session opens with the first starter pack as a pop-up, which a test has to
// buy or close before it can reach the shop.
constexpr const char* kNewToTheShop = R"({"offerId": 0, "offerSoldOut": false})";
constexpr int kWeek = 7 * kSecondsPerDay;

TEST(StarterPacks, GrantOnceAndGiveWayToTheFirstBundle) {
    StoreSession game(kNewToTheShop);
    // A copy, not a reference, so that the grant can be measured as a difference.
    const PD_Resource before = Player().res;
    const int garage = CarList::ins()->carBought;
    game.Go({"PopUpStarterPack0"});
    game.DealChest();
    game.Praised(CF::Messages(Msg::kItemPurchased));
    EXPECT_EQ(Player().res.coin, before.coin + 100'000);
    EXPECT_EQ(Player().res.gem, before.gem + 300);
    EXPECT_TRUE(Holder().GetBoughtCar(21));
    EXPECT_EQ(CarList::ins()->carBought, garage + 1) << "the garage counts the car at once";
    EXPECT_EQ(CarCards(), 7);

    game.Go({"OfferClose", "Shop", "Sold Out"});
    game.Praised("This item is already purchased");
    // Tapping the sold tile again brings a message but no further cards.
    EXPECT_EQ(CarCards(), 7);
    game.Go({"StarterPack1"});

    game.StartAgain();
    EXPECT_EQ(Shop_SpecialOffer::ins()->model.id, 1);
    // The clock reads days, hours and minutes: 06:23:59 is a full week less its first moments. It
    // belongs to the bundle that takes over once both starter packs are sold.
    game.Expect("Offers Remaining Time : 06:23:59");
    game.Expect("350,000 Money");
    EXPECT_EQ(AH::ins()->CountOf(AH::kSpecialOffer), 1);
    game.Go({"OfferClose", "Shop"});
    // Visiting the shop clears the badge.
    EXPECT_EQ(AH::ins()->CountOf(AH::kSpecialOffer), 0);
}

TEST(StarterPacks, AGiftMarksThePackThatItNames) {
    StoreSession game(kNewToTheShop, "cafe");
    // The purchase is handed over as already consumed, without a tap in the shop. Its product name
    // decides which pack is marked.
    CafePayment::ins()->ConsumeSuccess({"cafebazaar", "success manualy from server", true, "StarterPack_2", ""},
                                       "StarterPack_2");
    EXPECT_FALSE(Shop_SpecialOffers::ins()->StarterPack_1_SoldOut());
    EXPECT_TRUE(Shop_SpecialOffers::ins()->StarterPack_2_SoldOut());
}

TEST(CarOffers, SellACarOfEachClassOnTheIranianEditions) {
    StoreSession game("{}", "cafe");
    const auto offered = Player().currentCarIdOffer;
    // The offers are indexed by car class and entry 0 is left out. Tiles count from 0, so
    // CarOffer2 sells offered[3].
    for (int carClass = 1; carClass < Count(kCarClasses); ++carClass)
        EXPECT_EQ(CarClassOf(offered[carClass]), carClass);
    game.Go({"Shop", "CarOffer2"});
    EXPECT_TRUE(Holder().GetBoughtCar(offered[3]));
    EXPECT_EQ(CarCards(), 15);
    game.StartAgain();
    // The offered cars must not be drawn afresh by a restart, or the bought mark would stand on
    // another car.
    EXPECT_EQ(Player().currentCarIdOffer, offered);
    EXPECT_TRUE(Shop_SpecialOffers::ins()->carItems[2]->isBought);
}

TEST(CarOffers, DoNotSellACarThatWasBoughtSinceThePageWasDrawn) {
    StoreSession game(kNewToTheShop, "cafe");
    game.Go({"OfferClose", "Shop"});
    for (const auto& [tile, car] : {std::pair{"StarterPack0", 21}, {"CarOffer3", Player().currentCarIdOffer[4]}}) {
        // Buying behind the page's back leaves its tile looking available, so the check has to
        // happen again at the tap.
        Holder().BuyCar(Guard(), car);
        game.Go({tile});
        game.Praised(CF::Messages(Msg::kAlreadyPurchased));
    }
    EXPECT_TRUE(game.Server().Bodies("PurchaseData").empty());
}

TEST(Bundles, SellOnceAndMoveOneStepHoweverLongTheAbsence) {
    StoreSession game(R"({"offerSoldOut": false, "regularOfferIndex": 10})");
    const int tickets = Player().silverTicket.ticket;
    // The first tap buys and the second finds the bundle sold out, so the 100 tickets below are
    // granted once.
    game.Go({"PopUpBundle", "MessageClose", "PopUpBundle"});
    game.Expect("Sold Out");
    EXPECT_TRUE(Player().sp.havePass);
    EXPECT_EQ(Player().silverTicket.ticket, tickets + 100);

    game.PassTime(3 * kWeek);
    game.PushData();
    // Index 10 is followed by 0. Three weeks away still count as one step; three steps would have
    // led to 2.
    EXPECT_EQ(Player().regularOfferIndex, 0);
    EXPECT_FALSE(Player().offerSoldOut);
    // The new week runs from the return, not from the old deadline.
    EXPECT_NEAR(SecondsUntil(Player().OfferTimer), kWeek, 2);
}

TEST(Bundles, GrantWhatTheirTilesName) {
    StoreSession game;
    for (const SpecialOffersModel& bundle : Content().specialOffers) {
        // Everything a bundle can grant is emptied first, so whatever the player holds afterwards
        // came from this bundle.
        Player().res = {0, 0};
        Player().cards = {};
        Player().vip = {};
        Player().sp.havePass = false;
        Player().silverTicket.ticket = 0;
        Holder().SpecialOffers_Buy(bundle.id, Guard());

        std::vector<std::string> granted;
        // A moment has passed since the grant, so the days are rounded: 6.9999 prints as 7.
        if (Holder().GetVip())
            granted.push_back(Format("{:.0f} Days VIP", SecondsUntil(Player().vip.length) / kSecondsPerDay));
        if (Player().sp.havePass) granted.push_back("Pro Pass");
        if (const int gems = Player().res.gem) granted.push_back(CF::Comma(gems) + " Gold");
        if (const int coins = Player().res.coin) granted.push_back(CF::Comma(coins) + " Money");
        if (const int tickets = Player().silverTicket.ticket) granted.push_back(Format("{} Silver Tickets", tickets));
        if (CarCards() > 0) {
            // Cards from a single class mean class chests, and a mixture means ordinary car
            // chests. At 15 cards a chest, 150 cards read as 10 chests.
            std::set<std::string> classes;
            for (int car = 0; car < kCarCount; ++car) {
                if (Player().cards.cars[car] > 0) classes.insert(DH::GetCarClassNameByNumber(car));
            }
            granted.push_back(
                Format("{} {} Chests", CarCards() / 15, classes.size() == 1 ? "Class " + *classes.begin() : "Car"));
        }
        // The order of the names on the tile does not matter, but each one must be matched by a
        // grant and the other way round.
        EXPECT_TRUE(std::ranges::is_permutation(granted, bundle.packNames_en)) << "bundle " << bundle.id;
    }
}

TEST(DailyOffers, EachSellsOnceForCoinsUntilTheNextDay) {
    StoreSession game(R"({"res": {"coin": 100000}})");
    const auto offers = Player().dailyoffers.offers;
    ASSERT_EQ(offers.size(), 10u);
    for (const DailyOfferModel& offer : offers) {
        EXPECT_EQ(offer.priceType, 1);
        EXPECT_GT(offer.price, 0);
        EXPECT_EQ(offer.price, offer.cardCount * Holder().CardRealPrice(offer.cardType, offer.cardClass));
        // Ids 0 to 4 are parts. From 5 on they are cars whose class is the id less 5, so offer 7
        // sells a car of class 2.
        EXPECT_TRUE(offer.id < 5 ? CardExists(offer.cardType, offer.cardClass)
                                 : CarClassOf(offer.cardClass) == offer.id - 5);
    }

    const DailyOfferModel& offer = offers[4];
    game.Go({"Shop", "DailyOffersTab", "DailyOffer4"});
    EXPECT_TRUE(IsShown(CA::ins()->icons[CA::kCoinIcon - 1]));
    game.Go({"ConfirmOk", "Sold Out"});
    game.Refused("Sold out");
    EXPECT_EQ(Player().res.coin, 100000 - offer.price);
    EXPECT_EQ(Holder().CardAmount(offer.cardType, kLegendaryCard), offer.cardCount);

    const std::string bought = ToJson(Player().dailyoffers);
    game.PassTime(23 * kSecondsPerHour);
    game.StartAgain();
    // After 23 hours the whole list, with its claimed mark, is unchanged. One more hour completes
    // the day and brings a new list.
    EXPECT_EQ(ToJson(Player().dailyoffers), bought);
    game.PassTime(kSecondsPerHour);
    game.PushData();
    EXPECT_FALSE(Player().dailyoffers.offers[4].claimed);
    EXPECT_NE(ToJson(Player().dailyoffers.offers), ToJson(offers));

    // A saved list of the wrong length is replaced by a full one at the next update, without
    // waiting for the day to end.
    Player().dailyoffers.offers.resize(3);
    game.PushData();
    EXPECT_EQ(Player().dailyoffers.offers.size(), 10u);
}

} // namespace
} // namespace ruvo::store
