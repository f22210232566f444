#include <gtest/gtest.h>

#include "art/world/WorldLayout.h"
#include "game/gameplay/GP_Modes.h"
#include "game/vehicle/ProvingGround.h"
#include "scenes/missions/MissionTable.h"

namespace ruvo::test {
namespace {

/// Metres from either end of the coast highway to the trap nearest to it.
float ShortestRunUp() {
    const art::CityLayout& city = art::World().city;
    float share = 1;
    for (float along : scenes::Missions().speedTraps) share = Min(share, Min(along, 1 - along));
    return share * Distance(city.straightStart.position, city.straightEnd.position);
}

/// From a standstill, with the nitro kept for the end. In km/h.
float SpeedAfter(ProvingGround& ground, int model, float metres) {
    ground.Drive({}, 0.2);
    const Car& car = ground.SpawnReady(model);
    const auto left = [&] { return metres - car.Owner().Position().z; };
    ground.Hold({Key::Up});
    ground.Until([&] { return left() < car.LocalVelocity().z * car.NoS / car.NoSConsumption; }, 60);
    ground.Hold({Key::Up, Key::LeftShift});
    ground.Until([&] { return left() < 0; }, 10);
    return car.currentSpeed;
}

class SpeedTarget : public testing::TestWithParam<int> {};

TEST_P(SpeedTarget, IsWithinReachOfEveryUntunedCar) {
    constexpr float kToSpare = 3; // km/h, for a driver who is less than perfect
    ProvingGround ground;
    for (int model = GetParam(); model < GetParam() + 10; ++model) {
        ground.Tune(model, 0);
        const float reached = SpeedAfter(ground, model, ShortestRunUp());
        const int highestTarget = ground.data.GetGPTopSpeedFromCarClass() + GP_Modes::kSpeedSpread;
        EXPECT_GE(reached, static_cast<float>(highestTarget) + kToSpare) << "model " << model;
    }
}

INSTANTIATE_TEST_SUITE_P(Gameplay, SpeedTarget, testing::Range(0, kCarCount, 10));

} // namespace
} // namespace ruvo::test
