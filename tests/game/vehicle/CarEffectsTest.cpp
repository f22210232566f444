/*
 * Checks the small helpers that dress or move a vehicle, together with the sums behind its stat
 * sheet. Each test builds its own objects. Those about behaviour let frames pass before they look
 * at the result, while the sheet is plain arithmetic on parsed JSON.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/render/MeshRenderer.h"
#include "game/vehicle/CarData.h"
#include "game/vehicle/FixRotation.h"
#include "game/vehicle/Fly_Controller.h"
#include "game/vehicle/ProvingGround.h"
#include "game/vehicle/TireProperties.h"

namespace ruvo::test {
namespace {

TEST(CarEffects, TyrePropertiesChooseOneRimUntilTheyAreDone) {
    ruvo::Run run;
    auto& shape = Object::Make("Wheel").Add<TireProperties>();
    for (int i = 0; i < 2; ++i) shape.ring.emplace_back(shape.Owner().AddChild("Rim").Add<MeshRenderer>());
    // The first pass asks for rim 1 and then sets isDone. The second asks for rim 0 and must still
    // find rim 1 shown, so a finished choice stays.
    for (const int rim : {1, 0}) {
        shape.curTire = rim;
        run.Frame();
        EXPECT_FALSE(IsShown(shape.ring[0].Get()));
        EXPECT_TRUE(IsShown(shape.ring[1].Get()));
        shape.isDone = true;
    }
}

TEST(CarEffects, AFixedRotationTurnsWithItsCarButDoesNotTilt) {
    ruvo::Run run;
    Object& car = Object::Make("Car");
    Object& marker = car.AddChild("Marker");
    marker.Add<FixRotation>();
    run.Frame();
    car.SetEuler({20, 70, 30});
    run.Frame();
    EXPECT_LT(AngleBetween(marker.Rotation(), Quat::FromEuler(0, 70, 0)), 0.1f);
}

TEST(CarEffects, ThrustersHoverABodyWhereTheirPushMeetsItsWeight) {
    ProvingGround ground;
    Object& sled = Object::Make("Sled");
    sled.SetPosition(kUp);
    sled.Add<Rigidbody>(100.0f).drag = 4;
    auto& jets = sled.Add<Fly_Thruster>();
    jets.thrusters = {sled.AddChild("Jet")};
    jets.distance = 4;
    jets.strength = 981; // twice the weight at the ground
    ground.run.Advance(5);
    // Balance needs half of the push at the ground, and it is expected at height 2, half of the
    // jets' distance of 4.
    EXPECT_NEAR(sled.Position().y, 2, 0.05f);
}

TEST(CarEffects, ADesignersSheetReachesItsBestValuesInFiveLevels) {
    const CarData sheet = FromJson<CarData>(R"({"cars": [{"max_speed": 260, "max_shiftTime": 200}]})").value();
    const CarData::Car& car = *sheet.currentCar();
    EXPECT_FLOAT_EQ(car.BaseStats(car.max_speed, false) + 5 * car.BaseUpgrade(car.max_speed, false), 260);
    // Shift time improves by falling, so the five upgrades are subtracted here, where for top
    // speed they are added.
    EXPECT_FLOAT_EQ(car.BaseStats(car.max_shiftTime, true) - 5 * car.BaseUpgrade(car.max_shiftTime, true), 200);
}

} // namespace
} // namespace ruvo::test
