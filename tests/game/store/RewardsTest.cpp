/*
 * Plays the store's reward screens as a player would, by tapping named buttons in a StoreSession,
 * then checks the player's record, the badge counts and the messages shown. Each session starts
 * from JSON that sets the few fields a test cares about, and long waits are skipped by moving the
 * clock. Refused and Praised also close the message they check, so the next tap finds the screen
 * uncovered. Some tests call Holder() directly to go past the buttons.
 */
#include <algorithm>

#include "engine/core/Run.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/backend/CheckConnection.h"
#include "game/store/DailyLogin.h"
#include "game/store/DailyQuest.h"
#include "game/store/LuckyWheel.h"
#include "game/store/NouroozGift.h"
#include "game/store/Pass.h"
#include "game/store/RewardTables.h"
#include "game/store/Shop_SpecialOffer.h"
#include "game/store/Shop_VIP.h"
#include "game/store/SpinWheel.h"
#include "game/store/StoreSession.h"
#include "play/Shortcuts.h"

namespace ruvo::store {
namespace {

constexpr const char* kPenniless = R"({"res": {"coin": 0, "gem": 0}})";

TEST(LoginCalendar, PaysItsSevenDaysInOrder) {
    StoreSession game(kPenniless);
    game.Go({"DailyRewards"});
    const auto claimNextDay = [&game] {
        game.CloseMessage();
        game.PassTime(2 * kSecondsPerDay);
        DailyLogin::ins()->Initialize(Player().dailyLogin);
        game.Expect("Tap to claim your reward");
        game.Go({"LoginClaim"});
    };
    // Only the open day claims when tapped.
    game.Go({"LoginDay3"});
    EXPECT_EQ(Player().res.coin, 0);
    game.Go({"LoginDay1", "LoginDay1"});
    EXPECT_FALSE(game.CanTap("MessageClose")) << "a day that was taken answers nothing";
    game.Go({"LoginClaim"});
    // The last digit is left off because each step of Go takes half a second: any time from
    // 23:59:50 to 23:59:59 matches.
    game.Refused("23:59:5");
    EXPECT_EQ(AH::ins()->CountOf(AH::kDailyLogin), 0);

    using Totals = std::array<int, 4>; // coins, gems, tickets, car cards
    const auto totals = [] {
        return Totals{Player().res.coin, Player().res.gem, Player().silverTicket.ticket, CarCards()};
    };
    EXPECT_EQ(totals(), (Totals{5000, 0, 2, 0}));
    // Each row is the running total after one more day: 5 gems, then 3 tickets, 10000 coins, 10
    // gems and 7 car cards. The cards are counted before DealChest opens the chest, so the claim
    // itself has to pay them.
    for (const Totals& expected :
         {Totals{5000, 5, 2, 0}, {5000, 5, 5, 0}, {15000, 5, 5, 0}, {15000, 15, 5, 0}, {15000, 15, 5, 7}}) {
        claimNextDay();
        EXPECT_EQ(totals(), expected);
    }
    game.DealChest();

    game.Server().SetDown(true);
    game.Wait(6);
    CheckConnection::ins()->gotData = false;
    claimNextDay();
    game.Refused(CF::Messages(Msg::kMaintenance));
    // The day counts from zero, so 6 is the seventh. It must not move while the server is down, or
    // the player would lose that reward; the same claim pays once the server is back.
    EXPECT_EQ(Player().dailyLogin.day, 6);

    game.Server().SetDown(false);
    game.WaitForMenu();
    game.Go({"LoginClaim"});
    EXPECT_EQ(totals(), (Totals{30000, 30, 5, 7}));
    EXPECT_NEAR(SecondsUntil(Player().vip.length), 5 * kSecondsPerHour, 2);
    EXPECT_EQ(Player().dailyLogin.day, 0);
    EXPECT_FALSE(Player().dailyLogin.collected[0]);
}

TEST(LoginCalendar, FallsDueBehindItsClosedPanel) {
    StoreSession game;
    // The claim falls due two seconds from now, after the data is pushed and while the panel is
    // closed. No Initialize call follows, so the panel has to notice by itself.
    Player().dailyLogin.time = CF::GetCurTime() + 2;
    game.PushData();
    EXPECT_EQ(AH_Holder::ins()->CountOf(AH_Holder::kQuest), 0);
    game.Wait(2);
    game.Go({"DailyRewards"});
    game.Expect("Tap to claim your reward");
    game.Go({"LoginClaim"});
    EXPECT_EQ(AH_Holder::ins()->CountOf(AH_Holder::kQuest), 0);
}

TEST(Quests, AClaimPaysOnceAndMovesThePass) {
    StoreSession game(kPenniless);
    game.Go({"DailyRewards", "QuestTab"});
    // Progress is added, not set: quest 0 gets 1 here and 2 further on, which makes its 3. The
    // label rounds 3.456 to two decimals.
    Holder().SetDailyQuest(5, 3.456);
    Holder().SetDailyQuest(0, 1);
    game.Go({"3.46/20", "1/3"});
    EXPECT_EQ(Player().res.gem, 0);

    Holder().SetDailyQuest(16, 1);
    game.Praised("A daily quest achieved");
    game.Go({"QuestClaim16"});
    EXPECT_FALSE(game.CanTap("Quest16"));
    EXPECT_EQ(Player().res.coin, 1500);
    EXPECT_EQ(Pass_Holder::ins()->main_xpTxt->text, "40/100");

    Holder().SP_AddPass(Guard());
    Holder().SetDailyQuest(0, 2);
    game.Go({"MessageClose", "Quest0"});
    EXPECT_EQ(Player().res.gem, 3);
    // The first 40 XP were earned without the pass and stay as they are. Quest 0's 80 count twice,
    // because the pass was added before the claim, which gives 200.
    EXPECT_EQ(Player().sp.xp, 40 + 2 * 80);
    EXPECT_EQ(AH::ins()->CountOf(AH::kDailyQuest), 0);

    game.PassTime(kSecondsPerDay);
    game.PushData();
    EXPECT_EQ(Player().dailyQuest.list[5], 0);
    EXPECT_TRUE(game.CanTap("Quest0"));
}

TEST(SeasonPass, RunsFromItsFirstRewardToTheNextSeason) {
    StoreSession game(R"({"res": {"coin": 0}, "sp": {"xp": 130}})");
    const auto badge = [] { return AH_Holder::ins()->CountOf(AH_Holder::kSeasonRewards); };
    game.Go({"SeasonPass", "PassCell0"});
    game.Praised("You have to purchase pro pass first");
    // The first level takes 100 XP, so 130 leaves 30 towards the 120 of the next. That opens free
    // cells 0 and 1, hence the badge of 2.
    game.Expect("30/120");
    EXPECT_EQ(badge(), 2);
    game.Go({"FreeCell2"});
    game.Refused("You need more XP");
    game.Go({"FreeCell0", "FreeCell0"});
    game.Refused("Reward is already claimed");
    EXPECT_EQ(Player().res.coin, 1000);

    game.Go({"BuyPass", "MessageClose", "ACTIVATED"});
    game.Praised("Pro Pass is already active");
    EXPECT_EQ(badge(), 3);
    EXPECT_FALSE(Pass::ins()->nextSeasonBtn->interactable);

    game.PassTime(40 * kSecondsPerDay);
    // These taps take every open reward but PassCell0, and that one alone is enough to hold back
    // the next season.
    game.Go({"PassBack", "SeasonPass", "FreeCell1", "PassCell1", "NextSeason"});
    game.Praised("You need to claim your rewards first!");
    game.Expect("END OF SEASON");
    game.Go({"PassCell0"});
    game.DealChest();
    EXPECT_EQ(CarCards(), 2);
    EXPECT_EQ(Pass::ins()->hasReward, 0);

    game.Go({"NextSeason", "PassBack"});
    game.Expect("SEASON 2");
    EXPECT_FALSE(Pass::ins()->Activated());
    EXPECT_EQ(Pass::ins()->activateButtonTxt->text, "$3.99");
    EXPECT_NEAR(SecondsUntil(Player().sp.time), 30 * kSecondsPerDay, 3);
    EXPECT_EQ(badge(), 1);
}

/// The slice that lies straight above the wheel's middle.
int SliceUnderPointer() {
    const ObjectList& slices = SpinWheel::ins()->prize;
    const auto height = [](Object* slice) { return ui::RectOf(*slice->Child(0)).Center().y; };
    // Screen y grows downwards, so the smallest value belongs to the topmost slice. Its offset in
    // the list is the index that the tests compare with itemNumber.
    return static_cast<int>(std::ranges::min_element(slices, {}, height) - slices.begin());
}

TEST(Wheel, StopsOnWhatItPaysAndSpendsOneTicketASpin) {
    StoreSession game(kPenniless);
    SpinWheel& wheel = *SpinWheel::ins();
    game.Go({"LuckyWheel"});
    // Tap is used instead of Go, whose half-second wait would make the measured spin too short.
    game.Tap("Spin");
    const double start = Time::Now();
    game.Go({"SPINING"});
    EXPECT_EQ(Player().silverTicket.ticket, 1);
    ASSERT_TRUE(game.WaitUntil([&] { return !wheel.spinning; }, 8));
    // With randomTime between 8 and 10 the wheel stops after 5.6 to 7 seconds, inside the 8
    // allowed above.
    EXPECT_NEAR(Time::Now() - start, 0.7 * wheel.randomTime, 0.15);
    EXPECT_TRUE(wheel.randomTime >= 8 && wheel.randomTime <= 10);
    EXPECT_EQ(SliceUnderPointer(), wheel.itemNumber);

    const Reward prize = WheelPrize(wheel.itemNumber)[0];
    EXPECT_EQ(Player().res.coin, prize.kind == Reward::Kind::Coins ? prize.amount : 0);
    EXPECT_EQ(Player().res.gem, prize.kind == Reward::Kind::Gems ? prize.amount : 0);
    if (game.CanTap("ClosedChest")) game.DealChest();
    game.CloseMessage();
    if (game.CanTap("LETS GO")) game.Go({"LETS GO"});

    // Clears whatever the first, random spin may have won, so that the VIP time checked below
    // comes from the second spin and its ticket is the last. This spin is not left to chance: it
    // lands on slice 0, five hours of VIP.
    Player().vip = {};
    Player().silverTicket.ticket = 1;
    game.Go({"Spin"});
    game.Expect("LETS GO", 8);
    EXPECT_EQ(SliceUnderPointer(), 0);
    EXPECT_NEAR(SecondsUntil(Player().vip.length), 5 * kSecondsPerHour, 2);
    game.Wait(0.5);
    game.Go({"LETS GO", "Spin"});
    game.Refused("Not enough silver ticket, please check the store");
}

TEST(Wheel, ASpinCutShortStillPaysOnce) {
    StoreSession game(R"({"thirdTimeSpin": 1})");
    game.Go({"LuckyWheel", "Spin"});
    // The restart comes while the wheel still turns, so the count and the prize must not depend on
    // its coming to rest. The tolerance of 30 seconds allows for the restart.
    game.StartAgain();
    EXPECT_EQ(Player().thirdTimeSpin, 2);
    EXPECT_NEAR(SecondsUntil(Player().vip.length), 5 * kSecondsPerHour, 30);

    game.Go({"LuckyWheel", "Spin"});
    SpinWheel::ins()->itemNumber = 2; // a chest, which reaches into the most screens while they are being destroyed
    play::EnterFreeRide(game);
    // AllCards is used because a chest can hold more than car cards; a second payment would push
    // the sum past 10.
    EXPECT_EQ(AllCards(), 10);
}

TEST(Wheel, AQuestThatASpinCompletesWaitsForTheWheelAndTheChestItWins) {
    StoreSession game(R"({"thirdTimeSpin": 1})");
    Holder().SetDailyQuest(kSpinQuest, 2);
    game.Go({"LuckyWheel", "Spin"});
    SpinWheel::ins()->itemNumber = 2; // a chest
    EXPECT_TRUE(Notification::Waiting());
    EXPECT_FALSE(Notification::Showing());

    // The chest that the wheel stops on opens uncovered, and the quest is told once it is closed.
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("ClosedChest"); }, 8));
    EXPECT_TRUE(Notification::Waiting());
    game.Tap("ClosedChest");
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("ChestBack"); }, 30));
    // The message must not cover the chest while its cards are dealt, so it stays queued until
    // ChestBack.
    EXPECT_FALSE(Notification::Showing());
    game.Go({"ChestBack"});
    game.Praised("A daily quest achieved");
    EXPECT_FALSE(Notification::Waiting());
}

TEST(Tickets, ComeFromTheServerTheClockAndTheShop) {
    StoreSession game(R"({"res": {"gem": 500}, "account": {"silverTicket": {"ticket": 5}}})");
    EXPECT_EQ(SpinWheel::ins()->ticketTxt->text, "5");
    game.Go({"Shop", "TicketsTab", "Get It!"});
    game.Praised("1 Silver ticket added to your luckywheel");
    EXPECT_EQ(AH::ins()->CountOf(AH::kTicket), 0);
    game.Go({"FreeTicket"});
    game.Refused("09:59:5");
    game.Go({"TicketPack2", "ConfirmOk"});
    game.Praised("35 Silver ticket added to your luckywheel");
    EXPECT_EQ(Player().silverTicket.ticket, 5 + 1 + 35);
    EXPECT_EQ(Player().res.gem, 500 - Content().ticketCost[2]);
}

TEST(StandAloneWheel, StopsOnTheSliceOfTheValueThatItReports) {
    ruvo::Run run;
    auto& wheel = Object::Make("Wheel").Add<LuckyWheel>();
    // Each pair is a value and its weight. With the other weights at 0 the draw can give nothing
    // but 20.
    wheel.PricesWithWeights = {{10, 0}, {20, 7}, {30, 0}, {40, 0}};
    wheel.SpinDuration = 0.1f;
    run.Frame();
    int value = 0;
    wheel.Spin([&value](int won) { value = won; });
    run.Advance(1);
    EXPECT_EQ(value, 20);
    // Four values make slices of 90 degrees, and the second one rests a slice short of a full
    // turn: 360 - 90 = 270.
    EXPECT_NEAR(wheel.Owner().LocalEuler().z, 270, 0.1);
}

TEST(Festival, TheServerConfirmsEachGift) {
    StoreSession game(R"({"sp": {"xp": 500}})", "cafe");
    game.RefuseRequests("NouroozClaim", Msg::kFailed);
    game.Go({"FestivalGifts", "FestivalClaim"});
    game.Refused(CF::Messages(Msg::kSomethingWentWrong));
    EXPECT_EQ(Holder().serverData.nourooz.day, 0);
    EXPECT_EQ(Player().sp.xp, 500);

    // Taking the fake reply away lets the local server answer for itself. The two claims follow
    // each other without a wait, yet the season moves on just once, to 2, with the pass granted
    // and the XP back at 0.
    game.Server().Fake("NouroozClaim", std::nullopt);
    Holder().Nourooz_Claim();
    Holder().Nourooz_Claim();
    game.Wait(0.5);
    game.Praised(CF::Messages(Msg::kRewardClaimed));
    EXPECT_EQ(game.Server().Bodies("NouroozClaim").size(), 2u);
    EXPECT_EQ(Player().sp.season, 2);
    EXPECT_EQ(Player().sp.xp, 0);
    EXPECT_TRUE(Player().sp.havePass);
    game.Go({"FestivalClaim"});
    game.Refused("23:59:5");
}

TEST(Festival, TheLastGiftIsTheChosenCarsCards) {
    StoreSession game(R"({"account": {"nourooz": {"day": 9}}})", "myket");
    game.Go({"FestivalGifts", "FestivalDay10"});
    EXPECT_FALSE(NouroozGift::ins()->selectBtn->interactable);
    game.Go({"FestivalCar2", "FestivalSelect", "MessageClose", "FestivalClaim"});
    game.Expect("جوایز با موفقیت برداشت شد");
    EXPECT_EQ(Player().cards.cars[43], 75);
    EXPECT_EQ(CarCards(), 75);
}

TEST(Festival, IsShutWhileAnnouncedAndAbsentOnGooglePlay) {
    {
        StoreSession game("{}", "cafe", R"({"host": {"nouroozData": {"active": true, "premade": true}}})");
        game.Go({"FestivalGifts"});
        EXPECT_FALSE(game.CanTap("FestivalClaim"));
        // Calling the claim directly goes past the button; the premade state has to stop it before
        // a request is sent.
        Holder().Nourooz_Claim();
        game.Wait(0.5);
        EXPECT_TRUE(game.Server().Bodies("NouroozClaim").empty());
    }
    StoreSession game;
    // The festival is active here too, so the button is absent because of the default googleplay
    // edition.
    ASSERT_TRUE(Holder().hostData.nouroozData.active);
    EXPECT_FALSE(game.CanTap("FestivalGifts"));
}

TEST(Rewards, NumbersOutsideTheirTablesDoNoHarm) {
    StoreSession game(R"({"res": {"coin": 0}, "regularOfferIndex": 99, "account": {"nourooz": {"day": 9}}})", "cafe");
    EXPECT_EQ(Shop_SpecialOffer::ins()->model.id, 0);
    Player().dailyLogin.day = 99;
    Holder().DailyLogin_Claim();
    EXPECT_EQ(Player().res.coin, 5000) << "the calendar starts over";
    Holder().SetDailyQuest(99, 1);
    Holder().Nourooz_Claim_LastPrize(7);
    Holder().SetOnVipConditions(true);
    // A tier past the end of the table counts as the last one, so the time granted is vipData[4].
    Shop_VIP::Do(Guard(), 99);
    game.Wait(0.5);
    EXPECT_TRUE(game.Server().Bodies("NouroozClaim").empty());
    EXPECT_NEAR(SecondsUntil(Player().vip.length), Content().vipData[4], 5) << "the longest tier";
    Content().vipData[2] = 0;
    EXPECT_EQ(Shop_VIP::Months(0), 0);
}

} // namespace
} // namespace ruvo::store
