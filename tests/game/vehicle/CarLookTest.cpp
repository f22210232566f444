/*
 * Dresses cars from saved data, from an opponent's slot and from ids such as another player sends,
 * then reads back which parts are active and what colour their materials hold. NewCar builds a car
 * that is still inactive, so these checks look at each part's own flag and not at what is visible
 * on screen. The player's cars share one set of materials, which is why the tests that paint other
 * cars also check that this set keeps its colour. The tests that use a whole game wait for the
 * menu or enter a ride first.
 */
#include <gtest/gtest.h>

#include "art/cars/CarCatalog.h"
#include "engine/core/Run.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/SpawnCar.h"
#include "game/playerdata/DH.h"
#include "game/vehicle/CarPlate.h"
#include "game/vehicle/DriverArms.h"
#include "game/vehicle/SetCarDetails.h"
#include "play/Shortcuts.h"
#include "scenes/cars/CarLook.h"

namespace ruvo {
namespace {

SetCarDetails& NewCar(int id = 23) { return *scenes::AddCarLook(Object::Make("Car", nullptr, false), id).details; }

// Returns the indices of the active parts in ascending order, or an empty list if there are none.
// It asks for ActiveSelf because the car itself may be inactive, which would make every part count
// as hidden.
std::vector<int> Shown(const ObjectList& parts) {
    std::vector<int> shown;
    for (int i = 0; i < Count(parts); ++i) {
        if (parts[i]->ActiveSelf()) shown.push_back(i);
    }
    return shown;
}

// Reads the shared material, so the check sees what the part really wears and does not make a copy
// by looking.
Color ColorOf(const Object& part, const char* property = "_Color") {
    return part.GetInChildren<MeshRenderer>()->SharedMaterial()->GetColor(property);
}

TEST(CarLook, TheGarageLookShowsInTheDriveAndTheDriverSteers) {
    play::Session game(
        {.player = R"({"updates": {"V_14": true}, "cars": {"4": {"carsColors": 14, "windowsColor": 9, "plate": "my car",
        "rings": {"selected": 12, "color": 30}, "brakes": {"selected": 3, "color": 6},
        "paterns": {"selected": 2, "color": 0, "con": true}, "spoilers": {"selected": 7, "color": 3, "con": true},
        "interior": {"selected": 8}, "steeringWheel": {"selected": 4}}}})"});
    game.WaitForMenu();
    // The pattern reaches the drive only through the material that the garage's models wear too.
    SetCarDetails& onStand = NewCar();
    onStand.SetPatern(art::CarPatternTexture(2));
    onStand.SetPaternColor(0);
    play::EnterFreeRide(game);

    SetCarDetails& car = *SpawnCar::ins()->carDetail;
    EXPECT_EQ(ColorOf(car.bodyMesh->Owner()), DH::CommonColors(14));
    EXPECT_EQ(car.bodyMesh->SharedMaterial()->GetTexture("_DiffuseTex"), art::CarPatternTexture(2));
    EXPECT_EQ(ColorOf(*car.window), DH::CommonColors(9).WithAlpha(0.7f));
    for (const ObjectList* rims : car.Rings()) EXPECT_EQ(Shown(*rims), std::vector{12});
    EXPECT_EQ(ColorOf(*car.ring3[12]), DH::CommonColors_HDR(30));
    EXPECT_EQ(ColorOf(*car.brake2[3]), DH::CommonColors_HDR(6));
    EXPECT_EQ(ColorOf(*car.spoilers[7]), DH::CommonColors(3));
    EXPECT_EQ(Shown(car.interiors), std::vector{8});
    EXPECT_EQ(Shown(car.steerings), std::vector{4});
    EXPECT_EQ(car.plate->back->text, "MY CAR");
    EXPECT_LT(Distance(car.bodyMesh->Owner().Position(), car.window->Position()), 1e-3f) << "the holder moved the body";

    const DriverArms& arms = *car.character->Get<DriverArms>();
    // The hand is the far end of the forearm, one bone length along its forward axis. It is a
    // lambda because the arm moves between the calls.
    const auto rightHand = [&] { return arms.right.fore->TransformPoint(kForward * arms.boneLength); };
    // Height is taken in the car's own frame, so that the body's lean or the road does not count
    // as movement of the hand.
    const float levelHand = car.Owner().InverseTransformPoint(rightHand()).y;
    // Three presses of C step the camera from the first view to the driver's. The left key then
    // stays down, which turns the wheel and lifts the right hand.
    game.Do("key c \n wait 0.1 \n key c \n wait 0.1 \n key c \n key left down \n wait 1.5");
    EXPECT_TRUE(IsShown(car.character));
    EXPECT_LT(Distance(rightHand(), arms.right.target->Position()), 0.02f);
    EXPECT_GT(car.Owner().InverseTransformPoint(rightHand()).y, levelHand + 0.04f);
    EXPECT_LT(Distance(Camera::Main()->Owner().Position(), car.character->Position()), 0.12f);
}

TEST(CarLook, OpponentsWearTheirSlotsMaterialsAndPoliceAreBlack) {
    play::Session game({.player = "{}"});
    play::EnterFreeRide(game);
    const Color players = scenes::CarMaterials::Player().body->GetColor();
    const auto opponent = [](int colorId) -> SetCarDetails& {
        SetCarDetails& car = NewCar();
        // Each opponent gets a fresh set of materials before it is painted. With a shared set the
        // violet car would repaint the green one, and both would change the player's colour.
        const scenes::CarMaterials slot = scenes::CarMaterials::Fresh();
        car.SetMaterials(slot.body, slot.ring, slot.brake, slot.spoiler, slot.windows);
        car.Ai_SetColor(colorId);
        car.Ai_SetRing(29, colorId);
        car.SetWindwos_AI(colorId);
        return car;
    };
    SetCarDetails &green = opponent(9), &violet = opponent(17);
    EXPECT_EQ(ColorOf(green.bodyMesh->Owner()), DH::CommonColors(9));
    EXPECT_EQ(ColorOf(*violet.window), DH::CommonColors(17).WithAlpha(0.25f));
    ASSERT_EQ(Shown(green.fakeRings_4).size(), 1u);
    // The index comes from the fourth wheel's list and is used on the first wheel's, so this also
    // checks that both wheels show the same rim.
    EXPECT_EQ(ColorOf(*green.fakeRings_1[Shown(green.fakeRings_4)[0]]), DH::CommonColors(9));
    EXPECT_TRUE(Shown(green.ring1).empty() && Shown(green.originalTire).empty());
    EXPECT_EQ(Shown(green.fakeTire).size(), 4u);
    EXPECT_FALSE(green.policeLight->ActiveSelf());
    EXPECT_EQ(scenes::CarMaterials::Player().body->GetColor(), players);

    play::StartMission(GP_Type::survival);
    ASSERT_TRUE(game.WaitUntil(GP::OnCops, 10));
    // Colour 9 is asked for again, but once the cops are on, the same calls must give a black car
    // with its light bar active.
    SetCarDetails& police = opponent(9);
    EXPECT_EQ(ColorOf(police.bodyMesh->Owner()), kBlack);
    EXPECT_TRUE(police.policeLight->ActiveSelf());
}

TEST(CarLook, OtherPlayersCarsKeepTheirOwnColoursAndShrugOffBadIds) {
    play::Session game({.player = "{}"});
    game.WaitForMenu();
    const Color players = scenes::CarMaterials::Player().ring->GetColor();
    SetCarDetails &first = NewCar(), &second = NewCar();
    for (const auto& [car, colorId] : {std::pair{&first, 3}, {&second, 14}}) {
        car->NET_SetColor(colorId, nullptr);
        car->NET_SetRing(5, colorId);
        // The second car gets no pattern, so the pattern colour set next must leave its
        // _DiffuseColor clear, while the first car takes colour 6.
        car->Net_SetPatern(car == &first ? art::CarPatternTexture(1) : nullptr);
        car->Net_SetPaternColor(6);
    }
    EXPECT_EQ(ColorOf(first.bodyMesh->Owner()), DH::CommonColors(3));
    EXPECT_EQ(ColorOf(*first.ring4[5]), DH::CommonColors_HDR(3));
    EXPECT_EQ(ColorOf(first.bodyMesh->Owner(), "_DiffuseColor"), DH::CommonColors(6));
    EXPECT_EQ(ColorOf(second.bodyMesh->Owner(), "_DiffuseColor"), kClear);
    EXPECT_EQ(scenes::CarMaterials::Player().ring->GetColor(), players);

    // One id lies below the valid range and one beyond it. Neither may crash or change the look,
    // so rim 5 from above and interior 0 must still be there afterwards.
    for (const int bad : {-1, 1000}) {
        first.NET_SetColor(bad, nullptr);
        first.NET_SetRing(bad, bad);
        first.NET_SetBrake(bad, bad);
        first.NET_SetWindwos(bad);
        first.SetSpoiler(bad, bad);
        first.SetInterior(bad, bad, true);
        first.SetSteeringWheel(bad, bad, true);
    }
    EXPECT_EQ(Shown(first.ring1), std::vector{5});
    EXPECT_TRUE(Shown(first.spoilers).empty());
    EXPECT_EQ(Shown(first.interiors), std::vector{0});

    first.Owner().SetActive(true);
    game.Wait(0.1);
    EXPECT_FALSE(IsShown(first.character)) << "nobody sits in a car in the menu";
}

TEST(CarLook, TheDriverMovesUpToTheWheelAlongTheCarWhereverItFaces) {
    ruvo::Run run;
    for (const float yaw : {0.0f, 90.0f, 180.0f}) {
        SetCarDetails& car = NewCar();
        car.Owner().SetEuler({0, yaw, 0});
        const Vec3 seat = car.character->LocalPosition();
        car.SetInterior(9, 0, true);
        const float gap = car.interiors[9]->Child(3)->LocalPosition().z - car.interiors[0]->Child(3)->LocalPosition().z;
        // Without a real difference between the two interiors the check below would pass even if
        // the driver did not move.
        ASSERT_GT(gap, 0.01f);
        // The move is along the car's own forward axis. One worked out in world axes would pass at
        // a yaw of 0 and fail at 90.
        EXPECT_LT(Distance(car.character->LocalPosition(), seat + kForward * gap), 1e-4f) << yaw;
    }
}

TEST(CarLook, AHiddenModelHasNoPartsUntilItIsShown) {
    ruvo::Run run;
    SetCarDetails& car = NewCar();
    EXPECT_LT(car.Owner().AllInChildren<MeshRenderer>().size(), 30u);
    // Activation brings in the remaining parts: before it there are fewer than 30 renderers, after
    // it ring4 holds an entry for each rim in the catalogue.
    car.Owner().SetActive(true);
    EXPECT_EQ(Count(car.ring4), art::CarPartCount(art::CarPart::Rim));
    EXPECT_TRUE(car.interiors[0]->GetInChildren<MeshRenderer>()->ActiveAndEnabled());
}

} // namespace
} // namespace ruvo
