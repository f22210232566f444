/*
 * Exercises DH's rules for money, cars, tuning, cards and the league on a player and a content
 * table held in memory. Tests overwrite single prices or limits first, so that the expected
 * results follow from numbers in the test and not from the shipped content. They then call DH and
 * read the outcome from the player, the GameManager or the message panel. Several of the checkers
 * also take the payment when they succeed.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "DataWorld.h"
#include "game/gameplay/GameManager.h"
#include "game/playerdata/ActiveCars.h"
#include "platform/Prefs.h"

namespace ruvo {
namespace {

using testing::ElementsAre;

// DataWorld is a base class, so dh exists before these references are bound. They refer to the
// holder's own records: writing through them changes what DH sees.
class DataHolder : public testing::Test, public test::DataWorld {
protected:
    PlayerData& player = dh->playerData;
    GameData& content = dh->gameData;
    GameManager& game = Object::Make("Game").Add<GameManager>();
};

// Returns the smallest and largest of 500 draws, both inclusive. It suits narrow ranges, where
// missing an end is very unlikely.
template <class Draw>
std::pair<int, int> RangeOf(Draw draw) {
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(draw());
    return {*seen.begin(), *seen.rbegin()};
}

TEST_F(DataHolder, GrantsNeedTheGuardAndNeverOverflow) {
    // None of the four texts equals the guard in content.check, so the starting 30000 coins and 10
    // gems must stay as they are.
    dh->AddResource("RV", 1, 1, 1);
    dh->AddCoin("", 1);
    dh->AddGem("r", 1);
    dh->BuyCar("no", 3);
    EXPECT_EQ(ToJson(player.res), R"({"coin":30000,"gem":10})");
    EXPECT_FALSE(player.boughtCar);

    player.sp.havePass = true;
    // 30000 + INT_MAX does not fit an int, so the coins stop at 2147483647. The 10 experience
    // points become 20 through the pass.
    dh->AddResource(content.check, INT_MAX, 5, 7, 10);
    platform::Clock::Advance(40 * kSecondsPerDay);
    dh->SP_AddXP(10);
    EXPECT_EQ(ToJson(player.res), R"({"coin":2147483647,"gem":15})");
    EXPECT_EQ(dh->serverData.leagueData.points, 7);
    EXPECT_EQ(player.sp.xp, 20) << "doubled by the pass, and none after the season";
}

TEST_F(DataHolder, PaymentsGoDownToZeroAndNoFurther) {
    EXPECT_FALSE(dh->CostChecker(30001) || dh->Gem_CostChecker(11) || dh->BudgetChecker(30001, false));
    EXPECT_EQ(message->text, "");
    content.FreeRaceReward = 1001;
    // The race takes half the reward, rounded down: 1001 / 2 = 500. That leaves 29500 coins, which
    // the next check pays down to exactly zero.
    dh->FreeRace_cost();
    EXPECT_TRUE(dh->CostChecker(29500) && dh->Gem_CostChecker(10));
    EXPECT_EQ(ToJson(player.res), R"({"coin":0,"gem":0})");
}

TEST_F(DataHolder, TuningRaisesPriceAndSpeedStepByStep) {
    content.CarsPrices[30] = 100000;
    content.tuningCost[0] = 10;
    content.max_speed[30] = 260;
    content.InitializeData();
    player.cars[30].starPercent = 5;
    player.curCar = 30;
    EXPECT_EQ(dh->GetCurrentStars(), 0) << "before any car is bought";
    dh->BuyCar(content.check, 30);

    std::vector<int> costs;
    for (float speed : {200, 212, 224, 236, 248}) {
        EXPECT_FLOAT_EQ(dh->GetCurrentSpeed(30), speed);
        // The price must be read before the purchase, which moves the car to the next level and
        // its higher price.
        costs.push_back(dh->GetSpeedCost(30));
        dh->Tun_CarSpeed(costs.back());
    }
    // These are 1, 1.15, 1.25, 1.35 and 1.5 times 7142, rounded down, while each step adds (260 -
    // 200) / 5 = 12 to the speed.
    EXPECT_THAT(costs, ElementsAre(7142, 8213, 8927, 9641, 10713));
    EXPECT_FLOAT_EQ(dh->GetCurrentSpeed(30), 260);
    EXPECT_FLOAT_EQ(dh->Star_GetSpeedPercent(), 65);
    EXPECT_FLOAT_EQ(dh->Star_GetNitroPercent(), (1000 - content.nitro[30]) / 4);
}

TEST_F(DataHolder, EveryCarReachesItsMaximaAtTheLastLevel) {
    // The position in this array is cast to Stat below, so its order must follow that enumeration.
    const PerCar<float>* maxima[] = {&content.max_speed,     &content.max_engine, &content.max_brake,
                                     &content.max_shiftTime, &content.max_nitro,  &content.max_wheels};
    for (int id = 0; id < kCarCount; ++id) {
        for (int stat = 0; stat < kStatCount; ++stat) {
            EXPECT_FLOAT_EQ(dh->AI_CurrentStat(Stat(stat), id, 3), (*maxima[stat])[id]) << id << " " << stat;
        }
    }
}

TEST_F(DataHolder, ItemPricesRiseWithPositionAndCar) {
    content.changeRingColorCost[1] = 1000;
    EXPECT_EQ(content.GetRingPrice(2, 1), 1100);
    // GetRingPrice takes no car, so the rise from 1100 to 1443 comes from the current selection.
    dh->CurrentCar(28);
    EXPECT_EQ(content.GetRingPrice(2, 1), 1443);
}

TEST_F(DataHolder, OnlyTheTutorialsPurchaseMovesTheTutorial) {
    dh->BuyCar(1, 100);
    EXPECT_EQ(platform::Prefs::GetString("tutorial_all"), "12");
    dh->SetTutorial();
    // A value that differs from the tutorial's "12" is set by hand, so that a second purchase
    // writing it again would show.
    platform::Prefs::SetString("tutorial_all", "15");
    dh->BuyCar(2, 100);
    EXPECT_EQ(platform::Prefs::GetString("tutorial_all"), "15");
}

TEST_F(DataHolder, APackRefundsOwnedCarsAndSelectsTheNewOneForTheRace) {
    dh->BuyCar(content.check, 21);
    EXPECT_EQ(game.CurrentCar, 21);
    content.CarsPrices[21] = 30000;
    content.CarsPrices[37] = 60000;
    dh->BuyMultipleCars({37, 21, 37});
    // An owned car is refunded at a gem per 600 coins of its price: 30000 gives 50. Car 37 is
    // bought at its first mention and counts as owned at its second, which gives 100.
    EXPECT_EQ(player.res.gem, 10 + 50 + 100);
    EXPECT_EQ(message->text, "150 طلا به ازای2 ماشین، به حساب شما اضافه شد");
    EXPECT_EQ(game.CurrentCar, 37);
}

TEST_F(DataHolder, OpponentsComeFromTheHigherOfCarAndLeagueClass) {
    dh->CurrentCar(16);
    EXPECT_EQ(RangeOf([&] { return dh->GetRandomOpponent(); }), std::pair(16, 28));
    game.League_CurrentClass = 4;
    EXPECT_EQ(RangeOf([&] { return dh->GetRandomOpponent(); }), std::pair(50, 56));
}

TEST_F(DataHolder, CardsAreKeptByTypeAndClass) {
    dh->AddCard(8, 30, 40, false);
    dh->AddCard(9, 2, 3, false);
    // These name an unknown type or a kind past the end, such as car 70 when the last is 69, and
    // must leave the cards untouched.
    for (auto [type, kind] : {std::pair(11, 0), {-1, 0}, {1, 4}, {8, 70}}) dh->AddCard(type, 5, kind, false);
    dh->Stars_Upgrade(8, 40, 10);

    PD_Cards expected;
    expected.cars[40] = 20;
    expected.interior[3] = 2;
    EXPECT_EQ(ToJson(player.cards), ToJson(expected));
    EXPECT_EQ(player.cars[40].starPercent, 1);
    EXPECT_EQ(dh->GetCardAmount(11, 0), "");
    EXPECT_FALSE(dh->CardsChecker(9, 3, 3));
    EXPECT_EQ(message->text, "Not enough card");
    EXPECT_THAT((std::array{dh->CardRealPrice(9, 0), dh->CardRealPrice(1, 7), dh->CardRealPrice(12, 1)}),
                ElementsAre(1000, 2500, 1500));
}

TEST_F(DataHolder, ALeagueRaceStakesUpToThirtyPoints) {
    // The stake is the points held, limited to 0..30, and is taken off at once: 45 leaves 15,
    // while a negative balance stakes nothing and is raised to zero.
    for (auto [points, stake, left] : {std::tuple(45, 30, 15), {12, 12, 0}, {-5, 0, 0}}) {
        dh->serverData.leagueData.points = points;
        dh->SetLeaguePointsTemp();
        EXPECT_EQ(game.League_points_temp, stake);
        EXPECT_EQ(dh->serverData.leagueData.points, left);
    }
    EXPECT_EQ(dh->serverData.leagueData.totalRace, 3);
    EXPECT_EQ(RangeOf([] { return DH::GetLeaguePoints(1); }), std::pair(28, 33));
    EXPECT_EQ(RangeOf([] { return DH::GetLeaguePoints(5); }), std::pair(-33, -28));
    EXPECT_EQ(DH::GetLeaguePoints(6), 0);
}

TEST_F(DataHolder, ASecondPushDoesNotDoubleTheActiveCars) {
    auto& cars = Object::Make("Cars").Add<ActiveCars>();
    dh->InitializeData(0);
    dh->InitializeData(0);
    EXPECT_THAT(cars.list_s, ElementsAre(50, 51, 52, 53, 54, 55, 56));
}

TEST_F(DataHolder, TheEmptiedContentTableIsSafeToUse) {
    // The assignment goes through the reference and empties DH's own table, so each lookup below
    // meets lists without entries.
    content = {};
    dh->InitializeData(0);
    EXPECT_EQ(dh->GetSpeedCost(3) + dh->GetCarCardPrice(3) + dh->GetRandomOpponent(), 0);
    EXPECT_EQ(dh->GetColor(22), kWhite);
}

} // namespace
} // namespace ruvo
