/*
 * Exercises the garage's customizing screen, from trying a part on to paying for it and wearing it
 * in a race. Tests tap the same controls as a player and then compare three things: the car on the
 * stand, the saved car and the player's coins, gems and cards. A tapped part at first changes only
 * the car on the stand; a purchase writes it to the saved car, and leaving the tab without one
 * puts the saved look back. Colours of parts are an exception, being saved as soon as they are
 * tapped.
 */
#include "GarageFixture.h"
#include "art/cars/CarCatalog.h"
#include "art/cars/CarMeshes.h"
#include "engine/core/Run.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "game/gameplay/SpawnCar.h"
#include "game/menu/customize/Acc_Item.h"
#include "game/menu/customize/CustomizePanelHandler.h"
#include "game/menu/customize/PlateHandler.h"
#include "game/menu/customize/SuspensionHandler.h"
#include "game/store/Cards.h"
#include "game/vehicle/CarPlate.h"
#include "game/vehicle/FlyEffect.h"
#include "game/vehicle/LightsHandler.h"
#include "play/Shortcuts.h"

namespace ruvo {
namespace {

using testing::ElementsAre;

// Indexed by LookTab, so the names must stay in the order of that enumeration. A name out of place
// would open one tab and check it against the rules of another.
constexpr const char* kTabs[LookTab::Count] = {"TabBody",    "TabPattern", "TabDecal",      "TabRims",    "TabCalipers",
                                               "TabSpoiler", "TabExtras",  "TabSuspension", "TabWindows", "TabLights",
                                               "TabPlate",   "TabFlyKit",  "TabInterior",   "TabSteering"};

// Starts each test in the garage with the customizing screen open. Saved gives a reference to the
// stored car, so tests can also write through it, whereas Paint reads the material of the car on
// the stand and therefore sees previews.
class Customize : public GarageFixture {
protected:
    void SetUp() override {
        EnterGarage();
        Open("Customize");
    }

    void Tap(std::initializer_list<std::string> controls) {
        for (const std::string& control : controls) Open(control);
    }
    static PD_Cars& Saved() { return DH::ins()->Car(); }
    static Color Paint() { return OnStand().baseColor->GetColor(); }
    static int QuestProgress() { return static_cast<int>(Player().dailyQuest.list[15]); }
};

TEST_F(Customize, APaintIsAPreviewUntilItIsBought) {
    const Color factory = Paint(), blue = Content().color[14];
    EXPECT_FALSE(game->CanTap("PartBuy"));
    Tap({"Color14"});
    EXPECT_EQ(Paint(), blue);
    // Dragging across the car opens the free view. Coming back from it must keep the preview,
    // unlike the change of tabs below, which drops it.
    Do("drag 0.5 0.4 0.6 0.4 0.6");
    ASSERT_EQ(Panel(), MenuPanel::FreeView);
    Escape();
    EXPECT_EQ(Paint(), blue);
    Tap({"TabRims", "TabBody"});
    EXPECT_EQ(Paint(), factory);

    // One coin short must be refused, and the exact price accepted, leaving 0.
    Player().res.coin = Content().ChangeColorPrice - 1;
    Tap({"Color14", "PartBuy"});
    Dismiss("You don't have enough money");
    Player().res.coin += 1;
    Tap({"PartBuy"});
    Dismiss("Color changed successfully");
    EXPECT_EQ(Saved().carsColors, 14);
    EXPECT_EQ(Player().res.coin, 0);
    EXPECT_FALSE(game->CanTap("PartBuy"));

    // Leaving now returns to the paint that was bought and no longer to the factory colour.
    Tap({"Color3"});
    Escape();
    EXPECT_EQ(Paint(), blue);
}

TEST_F(Customize, ItemsCostCoinsByTheirPlaceOrCardsOfTheirRarity) {
    struct Case {
        const char *tab, *button;
        // A pointer to the member that holds this kind of part, so one loop can check them all
        // through Saved().*c.slot.
        PD_Cars_Data PD_Cars::*slot;
        int id, cardType, rarity;
        int coins, cards;
        int questForCoins, questForCards;
    };
    const GameData& content = Content();
    // The coin price depends on the place within a rarity and on the rarity: Rim27 is number 2,
    // counted from 0, of rarity 3. Patterns advance the quest by 2 for cards and by 0 for coins,
    // the other kinds by 1 either way.
    const Case kCases[] = {
        {"TabPattern", "Pattern3", &PD_Cars::paterns, 3, kPatternCard, 1, content.GetPaternPrice(1, 1),
         content.cardPrice_Pattern[3], 0, 2},
        {"TabRims", "Rim27", &PD_Cars::rings, 27, kRimCard, 3, content.GetRingPrice(2, 3), content.cardPrice_Ring[27],
         1, 1},
        {"TabCalipers", "Caliper3", &PD_Cars::brakes, 3, kBrakeCard, 2, content.GetBrakePrice(0, 2),
         content.cardPrice_Brake[3], 1, 1},
        {"TabSpoiler", "Spoiler2", &PD_Cars::spoilers, 2, kSpoilerCard, 0, content.GetSpoilerPrice(2, 0),
         content.cardPrice_spoiler[2], 1, 1},
        {"TabInterior", "Interior9", &PD_Cars::interior, 9, kInteriorCard, 3, content.GetInteriorPrice(1, 3),
         content.cardPrice_interior[9], 1, 1},
        {"TabSteering", "Steering1", &PD_Cars::steeringWheel, 1, kSteeringCard, 1, content.GetSteeringWheelPrice(0, 1),
         content.cardPrice_steeringWheel[1], 1, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.button);
        const PD_Cars factory = Saved();
        const int coins = Player().res.coin, quest = QuestProgress();
        Tap({c.tab, c.button, "PartCards"});
        Dismiss("Not enough card");
        // One card more than the price is given, so the single card left over shows that exactly
        // the price was taken.
        DH::ins()->AddCard(c.cardType, c.cards + 1, c.rarity, false);
        Tap({"PartCards"});
        EXPECT_EQ((Saved().*c.slot).selected, c.id);
        EXPECT_EQ(DH::ins()->CardAmount(c.cardType, c.rarity), 1);
        EXPECT_EQ(QuestProgress(), quest + c.questForCards);

        // Takes the purchase back behind the screen's back so that the same item can be bought
        // again with coins. The buttons still reflect the old state and have to be reset by hand.
        Saved() = factory;
        CustomizePanelHandler::ins()->ResetMainButtons();
        game->Wait(0.5);
        Tap({c.button, "PartBuy"});
        EXPECT_EQ((Saved().*c.slot).selected, c.id);
        EXPECT_EQ(Player().res.coin, coins - c.coins);
        // Both purchases count, since restoring the car does not undo the progress: a rim brings 1
        // + 1, a pattern 2 + 0.
        EXPECT_EQ(QuestProgress(), quest + c.questForCards + c.questForCoins);
        EXPECT_FALSE(game->CanTap("PartBuy"));
    }
    EXPECT_EQ(Saved().interior.color, -1);
}

TEST_F(Customize, APartsColourIsFreeAndSavedEvenWhileThePartIsOnlyTried) {
    const int factoryRims = Saved().rings.selected;
    Tap({"TabRims", "Rim9", "Color6"});
    EXPECT_THAT(Shown(OnStand().ring3), ElementsAre(9));
    // Changing tabs takes off the rim that was only tried, but the colour picked with it stays on
    // the factory rims and in the saved car.
    Tap({"TabCalipers"});
    EXPECT_THAT(Shown(OnStand().ring3), ElementsAre(factoryRims));
    EXPECT_EQ(OnStand().ringColor->GetColor(), Content().color_HDR[6]);
    EXPECT_EQ(Saved().rings.color, 6);
    EXPECT_EQ(Player().res.coin, kCoins);
}

TEST_F(Customize, AVideoPaysForADecalOrACommonItemOnlyWhenWatchedToItsEnd) {
    Tap({"TabRims", "Rim9"});
    EXPECT_FALSE(game->CanTap("PartVideo"));
    Tap({"Rim1"});
    EXPECT_TRUE(game->CanTap("PartVideo"));

    Tap({"TabDecal", "Decal4"});
    // The wait lets the video play to its end, which pays for the decal without touching the
    // coins.
    Do("tap PartVideo \n wait 6");
    EXPECT_EQ(Saved().decals.selected, 4);
    EXPECT_EQ(OnStand().baseColor->GetTexture("_2Decal"), art::CarDecalTexture(4));
    // Deselecting only takes the decal off the car. The saved choice remains 4, as the check after
    // the next video relies on.
    Tap({"DESELECT"});
    EXPECT_EQ(OnStand().baseColor->GetTexture("_2Decal"), nullptr);

    // Closing this video after a second must earn nothing, so decal 2 does not replace decal 4.
    Do("wait 5 \n tap Decal2 \n tap PartVideo \n wait 1 \n tap AdClose \n wait 1");
    EXPECT_EQ(Saved().decals.selected, 4);
    EXPECT_EQ(Player().res.coin, kCoins);
}

TEST_F(Customize, LightsFlightAndTheWideLensBelongToTheirTabs) {
    for (int tab = 0; tab < LookTab::Count; ++tab) {
        SCOPED_TRACE(kTabs[tab]);
        Open(kTabs[tab]);
        EXPECT_EQ(OnStand().Owner().Get<LightsHandler>()->front->isOn, tab == LookTab::Lights);
        EXPECT_EQ(IsShown(OnStand().flyEffect->kit), tab == LookTab::FlyKit);
        EXPECT_EQ(OnStand().Owner().Position().y > 0.3f, tab == LookTab::FlyKit);
        // The wide lens serves the last two tabs, interior and steering; the comparison relies on
        // their being at the end of the enumeration.
        EXPECT_EQ(Camera::Main()->fieldOfView, tab >= LookTab::Interior ? 60 : 40);
        EXPECT_EQ(game->CanTap("Color0"), tab <= LookTab::Spoiler || tab == LookTab::Windows || tab == LookTab::Lights);
    }
    Open("TabLights");
    // The lamps must also go out when the whole screen is left, not just when another tab is
    // opened.
    Escape();
    EXPECT_FALSE(OnStand().Owner().Get<LightsHandler>()->front->isOn);
    EXPECT_EQ(Panel(), MenuPanel::Garage);
}

TEST_F(Customize, EachCloseShotHasItsPartInTheClearOnEveryBodyShape) {
    for (const int id : {0, 8, 11, 13, 16, 21, 24, 50}) {
        // Holds the meshes for the length of the loop body, as model is only a reference into
        // them.
        const std::shared_ptr<const art::cars::ModelMeshes> kept = art::cars::MeshesOfModel(id);
        const art::cars::ModelMeshes& model = *kept;
        // Extras appears twice because its one camera shot has to show both the exhaust and the
        // roof light.
        const std::pair<int, Vec3> kParts[] = {{LookTab::Rims, model.hull.Hub(art::cars::End::Front)},
                                               {LookTab::Calipers, model.hull.Hub(art::cars::End::Front)},
                                               {LookTab::Extras, model.layout.exhausts[0]},
                                               {LookTab::Extras, model.layout.roofLight},
                                               {LookTab::Lights, model.layout.headLamp},
                                               {LookTab::Plate, model.layout.rearPlate},
                                               {LookTab::SteeringWheel, model.layout.steeringWheel}};
        DH::ins()->BuyCar(Content().check, id);
        for (const auto& [tab, part] : kParts) {
            Open(kTabs[tab]);
            const Vec3 seen = Camera::Main()->WorldToViewport(OnStand().Owner().TransformPoint(part));
            // The depth check comes first because a point behind the camera can also project into
            // the frame. The other limits keep the part away from the edges of the picture.
            EXPECT_TRUE(seen.z > 0 && seen.x > 0.2f && seen.x < 0.78f && seen.y > 0.3f && seen.y < 0.9f)
                << "car " << id << ", " << kTabs[tab] << ": " << seen.x << ", " << seen.y;
        }
    }
}

TEST_F(Customize, ThePoliceLightIsPaidOnceForEachCarAndThenSwitchedFree) {
    Tap({"TabExtras", "PoliceLight"});
    EXPECT_TRUE(IsShown(OnStand().policeLight));
    Tap({"BackFire"});
    EXPECT_FALSE(IsShown(OnStand().policeLight));

    // Deselecting and selecting again after the purchase must cost nothing more: the gems below
    // are down by a single price.
    Tap({"PoliceLight", "PartBuy", "DESELECT"});
    EXPECT_FALSE(IsShown(OnStand().policeLight));
    Tap({"SELECT"});
    EXPECT_TRUE(IsShown(OnStand().policeLight));
    EXPECT_EQ(Player().res.gem, kGems - Content().PoliceLightCost);
    EXPECT_EQ(Saved().backFire.selected, 0);

    // The purchase belongs to the first car, so car 5 has to be offered the light for payment
    // again.
    DH::ins()->BuyCar(Content().check, 5);
    DH::ins()->AddCard(kBackFireCard, Content().cardPrice_backfire, kLegendaryCard, false);
    Tap({"PoliceLight", "PartCards"});
    EXPECT_TRUE(DH::ins()->GetBackFire(5)) << "there are cards only for the back-fire";
    EXPECT_TRUE(game->CanTap("PartBuy"));
}

TEST_F(Customize, SuspensionAndPlateAreOfferedOnlyWhileTheyDiffer) {
    ui::Slider& height = *SuspensionHandler::ins()->frontWheel;
    Tap({"TabSuspension"});
    EXPECT_FALSE(game->CanTap("PartBuy"));
    height.SetValue(0.3f);
    EXPECT_TRUE(game->CanTap("PartBuy"));
    // Landing close to the saved height is enough to withdraw the offer, as a slider can hardly be
    // set back to the exact number.
    height.SetValue(0.152f);
    EXPECT_FALSE(game->CanTap("PartBuy")) << "a finger finds the saved value again";
    height.SetValue(0.3f);
    Tap({"PartBuy", "TabPlate"});
    // The slider's float is widened to double when saved. Comparing with a plain 0.3 would fail,
    // as 0.3f widens to about 0.300000012.
    EXPECT_EQ(Saved().suspension.front, double{0.3f});
    // The steering wheel shot follows the raised body, while the shot of the rims stays where it
    // was because the wheels remain on the ground.
    EXPECT_NEAR(DH::ins()->GetCustomizeCamera(LookTab::SteeringWheel).y, 0.15f, 1e-6f);
    EXPECT_EQ(DH::ins()->GetCustomizeCamera(LookTab::Rims).y, 0);

    // Fifteen digits are too many, but the fourteen Persian letters pass although they take 28
    // bytes in UTF-8: length is counted in characters. Each text replaces the last, so "mine" is
    // what gets bought.
    const std::pair<const char*, bool> kPlates[] = {
        {"", false}, {"ruvo", false}, {"123456789012345", false}, {"ابپتثجچحخدذرزس", true}, {"mine", true}};
    for (const auto& [text, offered] : kPlates) {
        PlateHandler::ins()->field->SetValue(text);
        EXPECT_EQ(game->CanTap("PartBuy"), offered) << text;
    }
    Tap({"PartBuy"});
    EXPECT_EQ(Saved().plate, "mine");
    EXPECT_EQ(Player().res.gem, kGems - Content().suspensionCost - Content().plateCost);
}

TEST_F(Customize, ASecondCarWithTheSamePlateAndLightsWearsThemToo) {
    // Both cars get equal values, so code that dressed a car only when a value changed would leave
    // the second one bare.
    for (const int id : {5, 7}) {
        Player().cars[id].plate = "TWIN";
        Player().cars[id].lightsColor = 12;
        Player().cars[id].rings.selected = 999;
        DH::ins()->BuyCar(Content().check, id);
        EXPECT_EQ(OnStand().plate->back->text, "TWIN");
        EXPECT_EQ(OnStand().Owner().Get<LightsHandler>()->front->frontLightColor, Content().color[12]);
        EXPECT_THAT(Shown(OnStand().ring1), ElementsAre(0)) << "unknown rims give way to the first";
    }
}

TEST_F(Customize, WhatWasBoughtIsWornInTheNextRaceAndAfterARestart) {
    Tap({"TabRims", "Rim20", "PartBuy", "TabSpoiler", "Spoiler12", "PartBuy", "TabPattern", "Pattern5", "PartBuy",
         "TabExtras", "PoliceLight", "PartBuy", "DESELECT", "TabPlate"});
    // The digits are added to the text already in the field, which is why the plate reads RUVO77
    // later.
    Do("type 77 \n tap PartBuy");
    Tap({"TabDecal", "Decal3"}); // only tried
    // Run on the car in the race and again on the stand after a restart. It also covers what must
    // be missing: the decal that was only tried and the police light that was bought but switched
    // off.
    const auto expectLook = [](const SetCarDetails& car) {
        EXPECT_THAT(Shown(car.ring2), ElementsAre(20));
        EXPECT_THAT(Shown(car.spoilers), ElementsAre(12));
        EXPECT_EQ(car.baseColor->GetTexture("_DiffuseTex"), art::CarPatternTexture(5));
        EXPECT_EQ(car.baseColor->GetTexture("_2Decal"), nullptr);
        EXPECT_EQ(car.plate->back->text, "RUVO77");
        EXPECT_FALSE(IsShown(car.policeLight));
    };
    play::EnterRace(*game, GameModeType::league_race);
    expectLook(*SpawnCar::ins()->carDetail);

    game->Restart();
    game->WaitForMenu();
    expectLook(OnStand());
}

TEST(SortUiList, ShowsTheCommonestFirstAndNumbersEachRarityInReverse) {
    ruvo::Run run;
    Object& list = Object::Make("List");
    std::vector<Ref<Acc_Item>> items;
    for (const char* name : {"A", "B", "C", "D"}) {
        auto& item = list.AddChild(name).Add<Acc_Item>();
        // Count is read before the item is appended, so A and C get class 0, B and D class 1.
        item.classes = Count(items) % 2;
        items.emplace_back(item);
    }
    SortUiList::Sort(items);
    std::string order;
    for (const Object* child : list.Children())
        order += child->name + std::to_string(child->Get<Acc_Item>()->dynamicId);
    // Class 0 comes first and each class is reversed, giving C, A, D, B. The numbers start from 0
    // again in each class.
    EXPECT_EQ(order, "C0A1D0B1");
}

} // namespace
} // namespace ruvo
