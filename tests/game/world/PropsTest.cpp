/*
 * Tries out the things standing around the city by putting the player's car next to them and
 * letting the game run. The fixture enters free ride and stops the traffic spawner's search, and
 * PutAtGarage serves both to approach the garage and to get the car out of the way. Delays are
 * checked from both sides, with one look shortly before the moment and one shortly after. The last
 * test runs some set-up components in a bare Run without the game.
 */
#include <gtest/gtest.h>

#include <set>

#include "art/world/WorldLayout.h"
#include "engine/core/Run.h"
#include "engine/core/Scenes.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Animator.h"
#include "game/gameplay/SpawnCar.h"
#include "game/playerdata/DH.h"
#include "game/world/AssetProbsPosition.h"
#include "game/world/BillboardHandler.h"
#include "game/world/GameplayResource.h"
#include "game/world/Garage.h"
#include "game/world/ParkingCar.h"
#include "game/world/SetupHelpers.h"
#include "game/world/Traffic_CarSpawner.h"
#include "play/Shortcuts.h"

namespace ruvo {
namespace {

class Props : public testing::Test {
protected:
    Props() {
        play::EnterFreeRide(game_);
        Traffic_CarSpawner::ins()->StopFind();
    }

    /// Metres beyond the garage's threshold.
    void PutAtGarage(float inside, float kmh = 0) {
        const art::Place& door = art::World().city.garageDoor;
        // Negative distances lie outside, and the car faces the door: -10 with a speed drives in,
        // while -48 parks it well away.
        play::PutCar(door.Point({0, 0.2f, inside}), door.yaw, kmh);
    }

    play::Session game_{{.player = "{}"}};
};

TEST_F(Props, APickUpPaysOnce) {
    const auto amount = [](const char* path) { return std::stoi(play::Session::Value(path)); };
    for (auto [type, path] :
         {std::pair{GameplayResourceType::coin, "res.coin"}, {GameplayResourceType::gem, "res.gem"}}) {
        const auto& items = GameplayResource::ins()->items;
        Object& item = (*std::find_if(items.begin(), items.end(), [wanted = type](auto& it) {
                           return it->type == wanted;
                       }))->Owner();
        // Only some of the pick-ups are shown on a visit, so the one found may be hidden and is
        // switched on first.
        item.SetActive(true);
        const int before = amount(path);
        // The car leaves between the two visits, so the second is a fresh arrival at the same spot
        // and must not pay again.
        for (int visit = 0; visit < 2; ++visit) {
            play::PutCar(item.Position() - kUp * 0.9f, 0);
            game_.Wait(0.2);
            PutAtGarage(-48);
            game_.Wait(0.2);
        }
        EXPECT_FALSE(item.ActiveSelf());
        EXPECT_EQ(amount(path) - before, DH::ins()->gameData.gameplayeResource[static_cast<int>(type)]);
    }
}

TEST_F(Props, EachVisitShowsSomeOfThePickUpsAndParkedCarsAndBillboardsChange) {
    const auto share = [](const auto& list) {
        return static_cast<float>(std::count_if(list.begin(), list.end(), [](auto& it) { return IsShown(it.Get()); })) /
               static_cast<float>(list.size());
    };
    EXPECT_NEAR(share(GameplayResource::ins()->items), 0.31f, 0.12f);
    EXPECT_NEAR(share(Scenes::FindAll<ParkingCar>().front()->cars), 0.5f, 0.08f);

    const std::vector<BillboardHandler*> billboards = Scenes::FindAll<BillboardHandler>();
    std::set<std::pair<BillboardHandler*, int>> shown;
    // The 20 s wait belongs to the loop's step and so falls between the looks. The set keeps each
    // pair of billboard and bill once, so it outgrows the number of billboards only if at least
    // one changed its bill.
    for (int look = 0; look < 2; ++look, game_.Wait(20)) {
        for (BillboardHandler* billboard : billboards) {
            EXPECT_TRUE(IsShown(billboard->bills[billboard->rand].Get()));
            // A share of 1 / n means that exactly one of the n bills is visible.
            EXPECT_FLOAT_EQ(share(billboard->bills), 1.0f / static_cast<float>(billboard->bills.size()));
            shown.emplace(billboard, billboard->rand);
        }
    }
    EXPECT_GT(shown.size(), billboards.size());
}

TEST_F(Props, AKnockedPropIsBackFiveSecondsAfterTheFirstHit) {
    // One in the open, on the stunt ground.
    const std::vector<AssetProbsPosition*> props = Scenes::FindAll<AssetProbsPosition>();
    AssetProbsPosition& cone = **std::find_if(props.begin(), props.end(), [](auto* it) {
        return Distance(it->pos, {720, 0, -320}) < 20;
    });
    const Vec3 home = cone.Owner().Position();
    play::PutCar(home + Vec3{0, 0.2f, -5}, 0, 50);
    ASSERT_TRUE(game_.WaitUntil([&] { return cone.onReset; }, 1));
    game_.Wait(2);
    // Takes the car away so that it is not standing where the prop returns.
    PutAtGarage(-48);
    // 2 + 2.9 = 4.9 s after the hit the prop is still away, and 0.2 s later, at 5.1 s, it must be
    // home.
    game_.Wait(2.9);
    EXPECT_GT(Distance(cone.Owner().Position(), home), 2);
    game_.Wait(0.2);
    EXPECT_LT(Distance(cone.Owner().Position(), home), 0.05f);
    game_.Wait(1);
    EXPECT_GT(cone.Owner().Up().y, 0.99f);
}

TEST_F(Props, TheGarageOpensClosesFiveSecondsAfterLeavingAndLeadsToTheMenu) {
    const Garage& garage = *Scenes::FindAll<Garage>().front();
    const auto doors = [&] {
        // Joins the states of both doors: "22" is shut and "11" is open.
        return std::string(garage.doorsAnim[0]->State()) + std::string(garage.doorsAnim[1]->State());
    };
    EXPECT_EQ(doors(), "22");
    PutAtGarage(-15);
    game_.Wait(1.5);
    EXPECT_EQ(doors(), "11");
    EXPECT_GT(Distance(garage.doorsAnim[0]->Owner().Position(), garage.doorsAnim[1]->Owner().Position()), 16);
    PutAtGarage(-48);
    // The doors are still open 4.9 s after the car has left and shut by 5.2 s.
    game_.Wait(4.9);
    EXPECT_EQ(doors(), "11");
    game_.Wait(0.3);
    EXPECT_EQ(doors(), "22");

    PutAtGarage(-10, 60);
    EXPECT_TRUE(game_.WaitUntil([] { return Scenes::Current() == 0; }, 10));
}

TEST_F(Props, TheGarageIgnoresACarOnAMission) {
    play::StartMission(GP_Type::drift);
    play::WaitForGreenLight(game_);
    PutAtGarage(-10, 60);
    EXPECT_FALSE(game_.WaitUntil([] { return Scenes::Current() == 0; }, 8));
    EXPECT_EQ(Scenes::FindAll<Garage>().front()->doorsAnim[0]->State(), "2");
    const art::Place& door = art::World().city.garageDoor;
    // Measures along the door's forward direction, where a negative result means that the car is
    // still outside.
    EXPECT_LT(Dot(SpawnCar::ins()->currentCar->Position() - door.position, door.Forward()), 0)
        << "shut doors are solid";
}

TEST(SetupHelpers, ChainParentSnapAndOffsetOnce) {
    ruvo::Run run;
    Object& chain = Object::Make("Chain");
    for (Vec3 at : {Vec3{0, 0, 0}, Vec3{5, 0, 0}, Vec3{5, 0, 5}}) chain.AddChild("Link").SetPosition(at);
    chain.Add<LookAtHelper>().start = true;

    Object &full = Object::Make("Full"), &simple = Object::Make("Simple");
    auto& levels = full.Add<LOD_Heslper>();
    levels.lod = {full};
    levels.lod_1 = {simple};
    levels.isStart = true;

    Object::Make("Floor").Add<BoxCollider>(Vec3{10, 2, 10});
    Object& sunk = Object::Make("Sunk");
    sunk.Add<SnapObjectToTerrain>().mask = kAllLayers;
    Object& decal = Object::Make("Decal");
    decal.Add<DecalPreProcessor>();

    run.Advance(0.1);
    EXPECT_GT(chain.Child(0)->Forward().x, 0.99f);
    // The last link looks back at the first: from (5, 0, 5) to the origin is a yaw of -135
    // degrees.
    EXPECT_NEAR(art::YawOf(chain.Child(2)->Forward()), -135, 0.1f);
    // The helper clears its own flag, so it does its work once.
    EXPECT_FALSE(chain.Get<LookAtHelper>()->start);
    EXPECT_EQ(simple.Parent(), &full);
    // The floor is 2 high and centred on 0, so its top, where the object must land, is at 1.
    EXPECT_NEAR(sunk.Position().y, 1, 0.01f);
    // Accepts a z from -0.001 to -0.0001: the decal must move, but only by a hair.
    EXPECT_NEAR(decal.Position().z, -0.00055f, 0.00045f);
}

} // namespace
} // namespace ruvo
