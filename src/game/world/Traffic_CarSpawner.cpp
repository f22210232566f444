#include "game/world/Traffic_CarSpawner.h"

#include <cmath>

#include "engine/core/Random.h"
#include "game/world/FakeCar.h"
#include "game/world/LaneSearch.h"
#include "game/world/Traffic_Checkpoints.h"

namespace ruvo {

void Traffic_CarSpawner::OnCreate() {
    if (!isStart || carsPrefab.empty()) return;
    for (int left = Random().Int(min, max); left > 0; --left) {
        Object& car = carsPrefab[Random().Index(carsPrefab.size())].Make();
        carsList.emplace_back(car);
        cars.emplace_back(car.Get<FakeCar>());
    }
    // Each car looks ahead at a moment of its own, so that the looks of the cars on the road do not fall in one frame.
    // A pass places the first of the pool, so the moments are spread evenly over any first few.
    constexpr float kGolden = 0.618034f;
    for (int i = 0; i < Count(cars); ++i) {
        if (cars[i]) cars[i]->timer = cars[i]->goalTimer * std::fmod(static_cast<float>(i) * kGolden, 1.0f);
    }
}

void Traffic_CarSpawner::Initialize(Object* playerCar) {
    if (!isStart) return;
    origin = playerCar;
    Find();
}

void Traffic_CarSpawner::Find() {
    if (!isStart) return;
    passes_.Stop();
    passes_ = StartRoutine(FindPoints());
}

void Traffic_CarSpawner::StopFind() {
    DeactiveCars();
    passes_.Stop();
}

void Traffic_CarSpawner::DeactiveCars() { ShowAll(carsList, false); }

void Traffic_CarSpawner::SetMinMaxTraffic(int /*amount*/) { Find(); }

Routine Traffic_CarSpawner::FindPoints() {
    for (;;) {
        PlaceCars();
        co_await Seconds(kPassSeconds);
    }
}

void Traffic_CarSpawner::PlaceCars() {
    const Traffic_Checkpoints* lane = Traffic_Checkpoints::ins();
    if (!origin || !lane) return;
    trafficPoints = LanePointsAhead(*origin, radius, viewAngle, pointsLayer, Count(cars));
    for (int i = 0; i < Count(trafficPoints); ++i) {
        const auto side = static_cast<float>(Random().Int(2, 5));
        if (!cars[i]) continue;
        Object& car = cars[i]->Owner();
        if (car.ActiveSelf() && Distance(car.Position(), origin->Position()) <= 2 * radius) continue;
        const int index = lane->GetIndexByTransform(trafficPoints[i]);
        cars[i]->Initialize(index);
        PutOnLane(car, *trafficPoints[i], side);
        car.SetActive(index != 0);
    }
}

} // namespace ruvo
