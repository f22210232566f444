/*
 * Plays the garage as a user would, through taps, drags, keys and the mouse wheel, then compares
 * what the panels show with what the player data holds. The helpers read singletons of a running
 * game, so each fixture test begins with EnterGarage or EnterTuning. Prices, cards and balances
 * are written straight into the live data, and a later tap or an explicit Initialize makes the
 * panel take them up. Car numbers serve directly as indexes into the garage's button list, which
 * lets one number name the car, its button and its saved record.
 */
#include "GarageFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GameManager.h"
#include "game/menu/MenuCamera.h"
#include "game/menu/MenuCameraControll.h"
#include "game/menu/StarUp.h"
#include "game/menu/StatsHandler.h"
#include "game/menu/TuningHadler.h"
#include "game/menu/TutorialHandler.h"

namespace ruvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Carousel : public GarageFixture {
protected:
    // The result holds positions in btns, which the tests compare with car numbers; an empty
    // result means that no car is marked as the driven one.
    static std::vector<int> Marked() {
        ObjectList marks;
        for (const CarListItem* button : Garage().btns) marks.push_back(button->selectedPanel);
        return Shown(marks);
    }

    /// The one model on the stand is that car's, and its button is the one in the centre.
    static void ExpectViewed(int id) {
        EXPECT_EQ(Garage().curBtn, id);
        // Going over every button also catches a second model left switched on, which a look at
        // the viewed car alone would miss.
        for (const CarListItem* button : Garage().btns) EXPECT_EQ(IsShown(button->details), button->uniqId == id);
        EXPECT_NEAR(Garage().panel->Scroll(), Garage().btns[id]->id * CarList::btnDistance, 20);
    }

    /// Back to the guided tour, which has just opened the garage.
    void LoseAllCars() {
        // Ownership, the driven car, the flags and the tutorial step are all reset before
        // CleanUpList, so the list is refreshed from a state that is already consistent.
        for (PD_Cars& car : Player().cars) car.car = 0;
        Player().curCar = 0;
        Player().boughtCar = Player().doneTutorial = false;
        TutorialHandler::Set(TutorialStep::kTour);
        Garage().CleanUpList();
    }
};

// From car 4 the arrows give 5 and then 7, the leftward drag gives 9, and one notch of the wheel
// goes back to 8.
TEST_F(Carousel, TapsArrowsDragsAndTheWheelMoveItAndLeavingReturnsToTheDrivenCar) {
    EnterGarage();
    ExpectViewed(4);
    Open("NextCar");
    ExpectViewed(5);
    Open("NextCar");
    ExpectViewed(7); // this edition withholds car 6
    Do("drag 0.7 0.88 0.35 0.88 0.4 \n wait 0.7");
    ExpectViewed(9);
    Input::Get().TurnWheel({0, 1});
    game->Wait(0.7);
    ExpectViewed(8);
    Open("Car0");
    // Stepping back from car 0 stays at car 0: the carousel stops at its left end and does not
    // wrap round.
    Open("PreviousCar");
    ExpectViewed(0);

    // Unowned cars were only looked at, so curCar is still 4, and that is the car Escape brings
    // back.
    EXPECT_EQ(Player().curCar, 4);
    Escape();
    ExpectViewed(4);
}

TEST_F(Carousel, APriceThatCannotBePaidOpensNoPanel) {
    EnterGarage();
    Content().CarsPrices[30] = 90000;
    // Both balances are one short: 90000 coins against 89999, and 90000 / 300 = 300 gems against
    // 299.
    Player().res = {.coin = 89999, .gem = 299};
    Open("Car30");
    EXPECT_EQ(Garage().carPriceText->text, "90,000");
    EXPECT_EQ(Garage().carGemPriceText->text, "300");

    const std::pair<const char*, const char*> kRefusals[] = {{"BuyCarCoins", "You don't have enough money"},
                                                             {"BuyCarCards", "Not enough card"},
                                                             {"BuyCarGems", "You don't have enough gold"}};
    // The gem refusal comes last because the checks after the loop expect the shop to be in front
    // by then.
    for (const auto& [button, message] : kRefusals) {
        Open(button);
        Dismiss(message);
        EXPECT_FALSE(IsShown(Garage().buyPanel)) << button;
    }
    EXPECT_EQ(Panel(), MenuPanel::Shop);
    EXPECT_TRUE(game->CanTap("GoldPack0"));
}

TEST_F(Carousel, EachWayOfPayingBuysTheFirstCarAndTakesTheTutorialOn) {
    struct Way {
        const char *edition, *button;
        int car;
        int coins, gems, cards; ///< spent, in shares of the car's price
    };
    // A share of 1 takes the full price and 0 leaves the balance alone, so each round also proves
    // that the two other currencies were not touched. The edition decides which car comes first: 4
    // for googleplay, 1 for cafe.
    for (const Way& way : {Way{"googleplay", "BuyCarCoins", 4, 1, 0, 0}, Way{"googleplay", "BuyCarGems", 4, 0, 1, 0},
                           Way{"cafe", "BuyCarCards", 1, 0, 0, 1}}) {
        SCOPED_TRACE(way.button);
        EnterGarage(way.edition);
        LoseAllCars();
        Player().cards.cars[way.car] = 100;
        ExpectViewed(way.car);
        EXPECT_THAT(Marked(), IsEmpty());

        Open(way.button);
        Open("BuyCarConfirm");
        Open("MessageClose");
        EXPECT_EQ(Player().res.coin, kCoins - way.coins * Content().CarsPrices[way.car]);
        // The gem price is the coin price divided by 300 in whole numbers, so a remainder is
        // dropped.
        EXPECT_EQ(Player().res.gem, kGems - way.gems * (Content().CarsPrices[way.car] / 300));
        EXPECT_EQ(Player().cards.cars[way.car], 100 - way.cards * Content().cardPrice_Car[way.car]);
        EXPECT_THAT(Marked(), ElementsAre(way.car));
        EXPECT_EQ(Garage().carCountText->text, way.car == 4 ? "1 / 67" : "1 / 70");

        // The drag starts at height 0.4, inside the band from which a touch would otherwise open
        // the free view.
        Do("drag 0.5 0.4 0.6 0.4 0.2 \n wait 7.5");
        EXPECT_EQ(Panel(), MenuPanel::Garage) << "the camera takes no input after a purchase";
        // The two waits bracket the delay: no hint is open after the first 7.5 seconds, and the
        // nickname hint is there 1.5 seconds later.
        EXPECT_FALSE(TutorialHandler::HintOpen());
        game->Wait(1.5);
        EXPECT_TRUE(TutorialHandler::ins()->GetPanelActive(Hint::Nickname));
    }
}

TEST_F(Carousel, TheFirstNameBringsTheCameraBackFromThePaintShop) {
    EnterGarage();
    LoseAllCars();
    for (const char* control : {"BuyCarCoins", "BuyCarConfirm", "MessageClose", "Customize", "TabInterior"})
        Open(control);
    // The hint falls due while the paint shop is open. Saving the name must lead to the main panel
    // and also move the camera, so both are checked.
    Do("expect \"WHAT'S YOUR NAME?\" within 10 \n tap HintOk \n type abcd \n tap NameSave \n wait 1");
    EXPECT_EQ(Panel(), MenuPanel::Main);
    const MenuCamera& camera = *MenuCamera::ins();
    EXPECT_LT(Distance(camera.parentTransform->Position(), camera.CP[CameraPose::Main]->Position()), 0.01f);
}

TEST_F(Carousel, TheNameIsAskedInPlaceOfAPurchaseMessageLeftOpen) {
    EnterGarage();
    LoseAllCars();
    // The purchase message is deliberately not closed here. The name hint has to take its place,
    // and tapping HintOk proves that nothing lies over it.
    Open("BuyCarCoins");
    Open("BuyCarConfirm");
    Do("expect \"WHAT'S YOUR NAME?\" within 12 \n absent MESSAGE \n tap HintOk");
}

TEST_F(Carousel, ConfirmingForAnOwnedCarChargesNothing) {
    EnterGarage();
    Open("Car5");
    Open("BuyCarCoins");
    // The purchase panel was opened for car 5, but the selection moves to the owned car 4
    // underneath it. Confirming must go by the car selected at that moment, and so charge nothing.
    Garage().SelectItem(4);
    Open("BuyCarConfirm");
    EXPECT_EQ(Player().res.coin, kCoins);
    EXPECT_EQ(Garage().carBought, 1);
    EXPECT_FALSE(IsShown(Garage().buyPanel));
}

TEST_F(Carousel, AGrantedCarIsUnlockedViewedAndDrivenAndViewingAnOwnedOneSelectsIt) {
    EnterGarage();
    // Granting goes past the purchase panel. The count becomes 2 because car 4 was owned from the
    // start, and the mark moves from 4 to 21.
    DH::ins()->BuyCar(Content().check, 21);
    game->Wait(1);
    ExpectViewed(21);
    EXPECT_THAT(Marked(), ElementsAre(21));
    EXPECT_FALSE(Garage().btns[21]->LockPanel->ActiveSelf());
    EXPECT_TRUE(Sees("2 / 67"));

    // Viewing an owned car is enough to drive it. The choice is kept both in the player data and
    // in GameManager, and the two must agree.
    Open("Car4");
    EXPECT_THAT(Marked(), ElementsAre(4));
    EXPECT_EQ(Player().curCar, 4);
    EXPECT_EQ(GameManager::ins()->CurrentCar, 4);
}

// Tunes car 30 with fixed prices and stats, so that the expected numbers do not depend on the
// game's own content.
class Tuning : public GarageFixture {
protected:
    void EnterTuning() {
        // The content is overwritten before the car is granted and the panel opened, so both
        // already see these numbers. Three cards are one short of the first star's price of 4.
        EnterGarage();
        Content().CarsPrices[30] = 100000;
        Content().tuningCost[0] = 10;
        Content().speed[30] = 200;
        Content().up_speed[30] = 10;
        Content().car_cards[30].price[0] = 4;
        Player().cards.cars[30] = 3;
        DH::ins()->BuyCar(Content().check, 30);
        Open("Tuning");
    }

    static const StatsHandler::Row& SpeedRow() { return StatsHandler::ins()->rows[0]; }
};

TEST_F(Tuning, ASecondOfHoldingBuysOneStageUpToTheFifth) {
    EnterTuning();
    Do("expect 7,142 \n expect \"STAGE 0\" \n expect \"HOLD TO UPGRADE\"");
    EXPECT_EQ(SpeedRow().gain->text, "+10");
    // The preview bar shows the speed after the next stage, 200 + 10 = 210, on a scale that ends
    // at 500.
    EXPECT_FLOAT_EQ(SpeedRow().preview->Fill(), 210.0f / 500);

    // A hold of 0.9 seconds falls short, and waiting after the release does not complete it.
    Do("hold Upgrade 0.9 \n wait 2");
    EXPECT_EQ(Player().cars[30].stats.speed, 0);
    Do("hold Upgrade 1 \n expect \"- 7,142\" \n expect 8,213 \n expect \"STAGE 1\"");
    EXPECT_EQ(Player().res.coin, kCoins - 7142);
    EXPECT_EQ(SpeedRow().value->text, "210");
    EXPECT_EQ(Player().dailyQuest.list[16], 1);
    Do("hold Upgrade 2.5");
    EXPECT_EQ(Player().cars[30].stats.speed, 2) << "each stage needs a press of its own";

    // Two full holds lead from stage 2 to stage 4. The last stage comes from 0.6 + 0.5 seconds,
    // neither enough alone, so progress survives a short release.
    Do("hold Upgrade 1 \n hold Upgrade 1 \n hold Upgrade 0.6 \n hold Upgrade 0.5 \n expect MAX");
    EXPECT_EQ(TuningHadler::ins()->panelTexts[TuningHadler::kPrice]->text, "");
    EXPECT_EQ(SpeedRow().gain->text, "");
    const int coins = Player().res.coin;
    // Called directly, past the button: at the fifth stage the purchase itself must refuse,
    // leaving stage and coins as they were.
    TuningHadler::ins()->Purchase();
    EXPECT_EQ(Player().cars[30].stats.speed, 5);
    EXPECT_EQ(Player().res.coin, coins);
}

TEST_F(Tuning, AChangeOfLineLetsGoOfTheButtonAndAnEmptyPurseKillsIt) {
    EnterTuning();
    ui::Button& upgrade = *TuningHadler::ins()->buyBtn;
    // The key stays down until HoldByKey(false). Without the release that the change of line
    // causes, 0.5 + 1.5 seconds would be enough to buy a stage.
    upgrade.HoldByKey(true);
    game->Wait(0.5);
    Do("tap Line1 \n wait 1.5");
    upgrade.HoldByKey(false);
    EXPECT_EQ(Player().res.coin, kCoins);

    upgrade.HoldByKey(true);
    game->Wait(0.5);
    Escape();
    game->Wait(1);
    Open("Tuning");
    game->Wait(1.5);
    upgrade.HoldByKey(false);
    EXPECT_EQ(Player().res.coin, kCoins) << "leaving the panel lets go of the button";

    Player().res.coin = 10;
    Do("tap Line2 \n expect \"NOT ENOUGH CASH\"");
    EXPECT_FALSE(upgrade.interactable);
}

TEST_F(Tuning, FourCardsBuyAStarWhichAddsATwentieth) {
    EnterTuning();
    StarUp& stars = *StarUp::ins();
    EXPECT_TRUE(Sees("3/4"));
    EXPECT_FLOAT_EQ(stars.fill->Fill(), 0.75f);
    EXPECT_FALSE(stars.upgrade_btn->interactable);

    Player().cards.cars[30] = 4;
    // The cards were changed behind the panel's back, so Initialize is needed to make it count
    // them again and enable the button.
    stars.Initialize(30);
    Open("StarUp");
    EXPECT_EQ(Player().cards.cars[30], 0);
    EXPECT_THAT(Shown(StatsHandler::ins()->stars), ElementsAre(0));
    EXPECT_THAT(Shown(Garage().btns[30]->stars), ElementsAre(0));
    // A twentieth of the base speed of 200 is 10.
    EXPECT_EQ(SpeedRow().starBonus->text, "+10");

    Player().cars[30].starPercent = kMaxStars;
    Player().cards.cars[30] = 1000;
    stars.Initialize(30);
    // Upgrade is called directly with plenty of cards: at kMaxStars it must neither add a star nor
    // take cards.
    stars.Upgrade();
    EXPECT_EQ(stars.fill_txt->text, "MAX");
    EXPECT_EQ(Player().cars[30].starPercent, kMaxStars);
    EXPECT_EQ(Player().cards.cars[30], 1000);
}

using FreeView = GarageFixture;

// The allowed arc runs from 357 through 0 to 55 degrees. Angles outside it go to one of its ends,
// and the switch lies at 177, opposite 357: 176.9 gives 55 and 177 gives 357. Input beyond a full
// turn is wrapped first, so 415 counts as 55 and -20 as 340, which gives 357.
TEST(OrbitPitch, FoldsAtTheFarSideOfTheCircle) {
    const std::pair<float, float> cases[] = {{0, 0},     {54, 54},   {55, 55},   {120, 55},  {176.9f, 55},
                                             {177, 357}, {179, 357}, {181, 357}, {300, 357}, {357, 357},
                                             {358, 358}, {-2, 358},  {-20, 357}, {415, 55}};
    for (const auto& [angle, folded] : cases) EXPECT_NEAR(FoldOrbitPitch(angle), folded, 1e-3f) << angle;
}

TEST_F(FreeView, StartsInTheMiddleBandCoastsAndKeepsItsPitch) {
    EnterGarage();
    const Object& rig = *MenuCamera::ins()->parentTransform;
    // DeltaAngle makes the pitch signed, so the lower limit of 357 reads as -3.
    const auto pitch = [&rig] { return DeltaAngle(0, rig.Euler().x); };
    // The height at which the touch begins decides: 0.61 and 0.08 stay in the garage, while 0.59
    // opens the free view even without moving.
    Do("drag 0.55 0.61 0.6 0.61 0.1 \n drag 0.55 0.08 0.5 0.08 0.1");
    EXPECT_EQ(Panel(), MenuPanel::Garage);
    Do("drag 0.5 0.59 0.5 0.59 0.5");
    ASSERT_EQ(Panel(), MenuPanel::FreeView);

    Do("drag 0.4 0.5 0.6 0.5 0.2");
    const float released = rig.Euler().y;
    game->Wait(1);
    const float coasted = rig.Euler().y;
    game->Wait(1);
    // After the release the camera turns by more than 5 degrees in the first second and has
    // practically stopped in the next.
    EXPECT_GT(DeltaAngle(released, coasted), 5);
    EXPECT_NEAR(rig.Euler().y, coasted, 0.1f);

    Do("drag 0.5 0.2 0.5 0.9 0.1 \n wait 0.5");
    EXPECT_NEAR(pitch(), 55, 0.01f);
    Do("drag 0.5 0.9 0.5 0.2 0.1 \n wait 0.5");
    EXPECT_NEAR(pitch(), -3, 0.01f);

    Escape();
    EXPECT_EQ(Panel(), MenuPanel::Garage);
    EXPECT_LT(AngleBetween(rig.Rotation(), MenuCamera::ins()->CP[CameraPose::Garage]->Rotation()), 0.1f);
}

} // namespace
} // namespace ruvo
