/*
 * Opens shop and league chests through the menu and compares three views of the result: the
 * player's data, the cards shown on screen and the requests sent to the server. Shop chests are
 * free with a countdown or paid in gems, while league chests sit in three slots and are unlocked
 * by waiting, by a video or by paying. Several cases interrupt the flow with a restart, a refusal
 * or a late answer, because cards and gems must come out right at each of those points. Countdowns
 * are reached by moving the clock with PassTime, and Wait then lets the game react.
 */
#include "engine/ui/Image.h"
#include "game/backend/CheckConnection.h"
#include "game/store/ChestItem.h"
#include "game/store/ChestsHandler.h"
#include "game/store/Inventory.h"
#include "game/store/Inventory_Item.h"
#include "game/store/Shop_BoxHandler.h"
#include "game/store/StoreSession.h"
#include "play/Shortcuts.h"

namespace ruvo::store {
namespace {

/// The cards on the cells that are switched on under that screen.
int CardsShownUnder(Object& screen) {
    int cards = 0;
    // Counts what the cells display rather than what the player owns, so a screen that was not
    // refreshed gives a wrong sum.
    for (const Inventory_Item* cell : screen.AllInChildren<Inventory_Item>()) {
        if (cell->Owner().ActiveSelf()) cards += cell->amount;
    }
    return cards;
}

int CardsInInventory() { return CardsShownUnder(*ChestsHandler::ins()->inventoryPanel); }

TEST(ShopChests, TheFreeOnesGiveACardAndThenCountDown) {
    StoreSession game;
    // Kept as a starting value because other things in the shop may raise badges too. The two free
    // chests must lower it by exactly two.
    const int badges = AH::ins()->CountOf(AH::kShop);
    game.Go({"Shop", "ChestsTab", "Get It!"});
    game.DealChest();
    EXPECT_EQ(AllCards(), 1);
    game.Go({"PartsChest0"});
    // The text stops after the tens of seconds, so any moment in the first ten seconds of the
    // three hours matches.
    game.Refused("02:59:5");
    game.Go({"CarChestsTab", "Get It!"});
    game.DealChest();
    game.Expect("07:59:5");
    EXPECT_EQ(AllCards(), 2);
    EXPECT_EQ(CarCards(), 1);
    EXPECT_EQ(AH::ins()->CountOf(AH::kShop), badges - 2);
    // Free chests do not count towards this quest. The paid ones in the next test do.
    EXPECT_EQ(Player().dailyQuest.list[17], 0);

    // A countdown that ends in the open menu raises no badge, so taking its chest must lower none.
    game.PassTime(3 * kSecondsPerHour - 20);
    game.PushData();
    // The clock stopped 20 seconds short of the three hours, so these 21 seconds carry the
    // countdown past its end while the menu is open.
    game.Wait(21);
    const int others = AH::ins()->CountOf(AH::kShop);
    game.Go({"ChestsTab", "Get It!"});
    EXPECT_EQ(AllCards(), 3);
    EXPECT_EQ(AH::ins()->CountOf(AH::kShop), others);
}

TEST(ShopChests, PaidOnesDealTheCardsThatTheInventoryThenShows) {
    StoreSession game(R"({"res": {"gem": 5000}})");
    game.Go({"Shop", "ChestsTab"});
    // Running totals: the expectations in the loop subtract each price and add each chest's cards
    // as they compare, so every round builds on the one before.
    int gems = 5000, cards = 0;
    for (const auto& [tier, size] : {std::pair{1, 10}, {2, 25}, {3, 60}}) {
        game.Go({Format("PartsChest{}", tier), "ConfirmOk"});
        game.DealChest();
        if (tier == 1) game.Praised("A daily quest achieved");
        EXPECT_EQ(Player().res.gem, gems -= Content().boxCost[tier - 1]);
        EXPECT_EQ(AllCards(), cards += size);
    }
    EXPECT_EQ(Player().dailyQuest.list[17], 3);

    // Ten chests of the second paid tier are dealt as one: 10 times 7 cards, at ten times
    // car_boxCost[1].
    game.Go({"CarChestsTab", "CarChest2", "ConfirmTen", "ClosedChest", "ClosedChest"});
    // The way back stays closed until the cards have been revealed.
    EXPECT_FALSE(game.CanTap("ChestBack"));
    game.Expect("CONTINUE", 30);
    EXPECT_EQ(CardsShownUnder(*Shop_BoxHandler::ins()->carList.panel), 70);
    EXPECT_EQ(Player().res.gem, gems - 10 * Content().car_boxCost[1]);
    // The inventory adds these cards to the 95 from the three parts chests.
    EXPECT_EQ(CardsInInventory(), cards + 70);
}

TEST(ShopChests, AQuestThatAChestCompletesIsToldOnceTheRevealIsClosed) {
    StoreSession game(R"({"res": {"gem": 500}})");
    game.Go({"Shop", "ChestsTab", "PartsChest1", "ConfirmOk"});
    // Paying has already completed the quest, but its message is held back so that it does not
    // cover the reveal.
    EXPECT_FALSE(Notification::Showing());
    game.Tap("ClosedChest");
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("ChestBack"); }, 30));
    EXPECT_FALSE(Notification::Showing());
    // A failure while the cards are dealt waits too, and only the last message is told.
    Notification::Failure(Msg::kSomethingWentWrong);
    Notification::Success(Msg::kQuestAchieved);
    EXPECT_FALSE(Notification::Showing());
    game.Go({"ChestBack"});
    // The later success has replaced the failure that was waiting before it.
    game.Praised("A daily quest achieved");
}

TEST(ShopChests, CardsAreSavedBeforeTheyAreDealt) {
    StoreSession game(R"({"res": {"gem": 500}})");
    game.Go({"Shop", "CarChestsTab", "CarChest3"});
    game.Tap("ConfirmOk");
    // The restart comes before the closed chest is tapped, so the 15 cards can come from nowhere
    // but the save.
    game.StartAgain();
    EXPECT_EQ(CarCards(), 15);
    EXPECT_EQ(CardsInInventory(), 15);
}

TEST(Inventory, FollowsGrantsAndSpendingAndDescribesACard) {
    StoreSession game(R"({"cards": {"plates": [0, 0, 0, 3]}})");
    game.Go({"Cards"});
    game.Expect("No cards here yet");
    // Three owned, three spent and one granted leave a single card, which is the x1 tapped below.
    Holder().UseCards(kPlateCard, kLegendaryCard, 3);
    Holder().AddCard(kPlateCard, 1, kLegendaryCard, false);
    game.Wait(0.5);
    EXPECT_EQ(Inventory::ins()->tab_lastId, kSuspensionCard);
    game.Go({"x1"});
    game.Expect("Legendary");
    game.Press({20, 700});
    game.Wait(0.5);
    EXPECT_FALSE(game.Sees("Legendary"));
    game.Go({"InventoryBack"});
    EXPECT_TRUE(game.CanTap("Play"));
}

/// A player past the first chest, with plenty of gems and these chest types in the slots.
std::string WithChests(std::string_view types, bool firstTime = false) {
    // Doubled braces print as single ones, which leaves two places to fill: the first-time flag
    // and the list of chest types. A type of 0 is an empty slot.
    return Format(
        R"({{"res": {{"coin": 0, "gem": 1000}}, "firstTimeBox": {}, "account": {{"leagueData": {{"chests": {{"chests": [{}]}}}}}}}})",
        firstTime, types);
}

const SD_Chests& Slots() { return Holder().serverData.leagueData.chests; }

TEST(LeagueChests, TheFirstUnlocksInASecondAndEmptiesItsSlot) {
    StoreSession game(WithChests("1, 0, 0", true));
    game.Go({"Chests are ready to unlock"});
    game.Expect("1/3");
    game.Go({"ChestSlot1"});
    game.Refused("Play league mode");
    game.Go({"ChestSlot0", "UNLOCK NOW (30MIN)"});
    // The server is sent the full regular time, although the first chest is ready on screen after
    // one second.
    EXPECT_NEAR(SecondsUntil(game.LastRequest<Pack_5>("OpenChest").chestTime), Content().chestTime[0], 2);
    game.Wait(1);
    EXPECT_EQ(ChestsHandler::ins()->chests[0]->timerTxt->text, "OPEN");

    game.Go({"ChestOpen"});
    game.DealChest();
    EXPECT_EQ(Player().res.coin, Content().chestRewardCoin[0]);
    EXPECT_EQ(Player().res.gem, 1000 + Content().chestRewardGem[0]);
    EXPECT_EQ(AllCards(), 7);
    game.Expect("0/3");
    game.Go({"InventoryBack"});
    game.Expect("No chest opening");
}

TEST(LeagueChests, AVideoTakesNinetyMinutesOffForGood) {
    StoreSession game(WithChests("3, 0, 0"));
    game.Go({"Cards", "ChestSlot0", "ChestUnlock"});
    // Type 3 uses entry 2 of the times. Leaving 100 minutes and taking off 90 by video gives 10
    // minutes, the 600 seconds expected below.
    game.PassTime(Content().chestTime[2] - 100 * 60);
    ChestsHandler::ins()->Initialize();
    game.Go({"ChestVideo"});
    game.Expect("00:09:5", 6);
    // Setting up the page again must not bring the 90 minutes back. The restart further down asks
    // the same of the saved data.
    ChestsHandler::ins()->Initialize();
    EXPECT_NEAR(ChestsHandler::ins()->timer, 600, 3);
    EXPECT_EQ(ChestsHandler::ins()->MM_icons->sprite, ChestsHandler::ins()->icons_SP[3]);
    game.StartAgain();
    EXPECT_NEAR(ChestsHandler::ins()->timer, 600, 15);
}

TEST(LeagueChests, OpenNowIsPaidOnceAndOnlyWhenConfirmed) {
    StoreSession game(WithChests("4, 2, 0"));
    Holder().SetVIP(Guard(), kSecondsPerDay);
    game.Wait(0.5);
    game.Go({"LETS GO", "Cards", "ChestSlot0", "ChestUnlock", "ChestViewClose", "ChestSlot1"});
    // VIP halves the waiting time of the chest in slot 0. While that one runs, the chest in slot 1
    // offers no unlocking of its own.
    EXPECT_NEAR(ChestsHandler::ins()->timer, Content().chestTime[3] / 2, 3);
    EXPECT_FALSE(game.CanTap("ChestUnlock"));

    // Opening the second chest by paying must leave the running countdown alone, so the request
    // has to carry this same stamp.
    const double stamp = Slots().chestsTimer;
    game.Go({"ChestOpenNow", "ChestViewClose", "ChestSlot0"});
    // Slot 1 holds type 2, hence entry 1 of the costs. Its unlocking has not begun, so the full
    // price is due.
    const int gems = 1000 - Content().chestOpenNowCosts[1];
    EXPECT_EQ(Player().res.gem, gems);
    EXPECT_EQ(game.LastRequest<Pack_5>("OpenChest").chestTime, stamp);

    game.RefuseRequests("OpenChest", Msg::kFailed);
    game.Go({"ChestOpenNow"});
    game.Refused(CF::Messages(Msg::kFailed));
    // A refused request costs nothing, and the chest in slot 0 goes on unlocking.
    EXPECT_EQ(Player().res.gem, gems);
    EXPECT_TRUE(ChestsHandler::ins()->isOnOpening);

    game.Server().Fake("OpenChest", std::nullopt);
    ChestsHandler::ins()->OpenNow();
    // The second call comes before the first has been answered and must not charge again.
    ChestsHandler::ins()->OpenNow();
    game.Wait(0.5);
    // A little under half of the time is left, and the price is rounded down.
    EXPECT_EQ(Player().res.gem, gems - (Content().chestOpenNowCosts[3] - 1) / 2);
    EXPECT_EQ(Slots().chestStatus, (std::array{2, 2, 0}));
}

TEST(LeagueChests, OpenNowWithoutTheGoldLeadsToTheShop) {
    StoreSession game(WithChests("4, 0, 0"));
    // The shared setup gives 1000 gems, so they are taken away here.
    Player().res.gem = 0;
    game.Go({"Cards", "ChestSlot0", "ChestOpenNow"});
    game.Refused(CF::Messages(Msg::kNotEnoughGems));
    EXPECT_TRUE(game.CanTap("GoldPack0"));
}

TEST(LeagueChests, OneConfirmedAfterTheMenuIsGoneIsStillGranted) {
    StoreSession game(WithChests("1, 9, 0"));
    game.Go({"Cards", "ChestSlot0", "ChestOpenNow"});
    // Type 9 is not one of the known chest types 1 to 4, and its slot counts as empty.
    game.Expect("1/3");
    game.Server().Delay("ChestRewards", 10);
    game.Tap("ChestOpen");
    play::EnterFreeRide(game);
    // Makes sure that the answer is still on its way when the drive begins. Had it already
    // arrived, the wait below would prove nothing.
    ASSERT_EQ(AllCards(), 0);
    EXPECT_TRUE(game.WaitUntil([] { return AllCards() == 7; }, 12));
}

TEST(LeagueChests, StayShutWithoutTheServersData) {
    StoreSession game(WithChests("1, 0, 0"));
    game.Go({"Cards"});
    game.Server().SetDown(true);
    // The session fetched its data at the start, so being down is not enough: the flag has to be
    // cleared as well.
    CheckConnection::ins()->gotData = false;
    game.Expect("Chests need the server", 6);
    game.Go({"ChestSlot0"});
    game.Refused(CF::Messages(Msg::kMaintenance));
    EXPECT_FALSE(ChestsHandler::ins()->OnViewChest);
}

} // namespace
} // namespace ruvo::store
