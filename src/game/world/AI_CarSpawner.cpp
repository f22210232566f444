/*
 * Orders a set of computer-driven cars from SpawnCar, keeps hold of their drivers when the answer
 * comes, and then moves them to lane points near the player in timed passes. Order sends the
 * request, its callback fills carsList and cars, and Initialize starts the passes if isStart is
 * set. A pass reads cars and origin, so nothing moves until both have been filled and a lane
 * exists.
 */
#include "game/world/AI_CarSpawner.h"

#include <array>

#include "engine/physics/Rigidbody.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/SpawnCar.h"
#include "game/playerdata/CF.h"
#include "game/vehicle/Kovra_AICarController.h"
#include "game/vehicle/Kovra_AIWaypointsContainer.h"
#include "game/world/LaneSearch.h"
#include "game/world/Traffic_Checkpoints.h"
#include "platform/Prefs.h"

namespace ruvo {

// Level 0 gives 1, level 2 gives 3, and a level outside the table falls back to 4. A police ride
// outside a mission draws a number instead, at level 2 from 1 to 3.
int AI_CarSpawner::OpponentsCount() {
    constexpr std::array kPlayersByLevel{1, 2, 3};
    constexpr int kMostPlayers = 4;
    const int level = platform::Prefs::GetInt("Graphics");
    if (!GP::MissionRunning() && GameManager::IsPoliceRide()) return CF::GetRandomValue(1, level + 1);
    return At(kPlayersByLevel, level, kMostPlayers);
}

void AI_CarSpawner::InstantiateCars(Object* curCar) {
    if (GameManager::IsFreeOnline()) Order(curCar, false);
}

void AI_CarSpawner::Order(Object* playerCar, bool police) {
    // The old drivers go before the request does, so a pass that comes round before the new cars
    // arrive moves nothing.
    carsList.clear();
    cars.clear();
    finalCount = OpponentsCount();
    const auto adopt = [this, player = Ref<Object>(playerCar)](bool made, const ObjectList& opponents) {
        if (!made) return;
        if (wp) wp->SetTarget(player);
        carsList = opponents;
        for (const Object* car : carsList) {
            // A car without this controller leaves an empty entry, which PlaceCars has to skip.
            if (car) cars.emplace_back(car->Get<Kovra_AICarController>());
        }
        Initialize(player);
    };
    SpawnCar::ins()->SpawnOpponents(WhileAlive(adopt), {.count = finalCount,
                                                        .difficulty = CF::GetRandomValue(0, 3),
                                                        .isChase = true,
                                                        .wp = wp,
                                                        .isFreeRide = true,
                                                        .isCop = police});
}

void AI_CarSpawner::Initialize(Object* playerCar) {
    if (!isStart) return;
    origin = playerCar;
    if (GameManager::IsFreeOnline() || GameManager::IsPoliceRide()) Find();
}

void AI_CarSpawner::Find() {
    passes_.Stop();
    passes_ = StartRoutine(FindPoints());
}

Routine AI_CarSpawner::FindPoints() {
    for (;;) {
        // The pass comes before the wait, so cars are placed as soon as Find starts the routine.
        PlaceCars();
        co_await Seconds(kPassSeconds);
    }
}

void AI_CarSpawner::PlaceCars() {
    constexpr int kMostPoints = 100;
    const Traffic_Checkpoints* lane = Traffic_Checkpoints::ins();
    if (!origin || !lane) return;
    trafficPoints = LanePointsAhead(*origin, radius, viewAngle, pointsLayer, kMostPoints);
    if (trafficPoints.empty()) return;

    for (Kovra_AICarController* driver : cars) {
        // The check for an empty list above is what keeps the upper bound of this draw from
        // falling to -1.
        const Object& point = *trafficPoints[CF::GetRandomValue(0, Count(trafficPoints) - 1)];
        if (!driver) continue;
        Object& car = driver->Owner();
        // A driving car within twice the radius, 100 metres by default, is left alone, so it does
        // not vanish near the player.
        if (car.ActiveSelf() && Distance(car.Position(), origin->Position()) <= 2 * radius) continue;
        driver->InitializeCurrentPoint(lane->GetIndexByTransform(&point));
        PutOnLane(car, point, Traffic_Checkpoints::kLaneOffset);
        car.SetActive(true);
        // The car would otherwise carry the speed from its old place into the new one.
        if (auto* body = car.Get<Rigidbody>()) body->Stop();
    }
}

} // namespace ruvo
