/*
 * Cycles a traffic light through red, green and amber and holds the cars that reach it. The Do
 * routine sets the pace; Show turns each phase into a stop or move status, tells the waiting cars
 * and switches the lamps. The trigger callbacks fill and empty the two queues: traffic cars are
 * told a status, while patrolling police get a speed limit instead.
 */
#include "game/world/TrafficLight.h"

#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/vehicle/Kovra_AICarController.h"
#include "game/vehicle/Kovra_CarControllerV3.h"

namespace ruvo {
namespace {

constexpr float kAmberSeconds = 3;
constexpr int kPatrolSpeed = 30; // km/h
constexpr int kLampsPerHead = 3;
// Indexed by Phase. `lights` holds the heads one after another, three lamps each, so a phase of
// value 1 shows lamps 2, 5, 8 and so on.
constexpr int kLampOfPhase[] = {0, 2, 1};

FakeCar* TrafficCarOf(const Collider& collider) {
    return collider.Tag() == Tags::kFakeCar ? collider.BodyObject().Get<FakeCar>() : nullptr;
}

Kovra_CarControllerV3* PatrolCarOf(const Collider& collider) {
    if (collider.Tag() != Tags::kOpponent) return nullptr;
    auto* car = collider.BodyObject().Get<Kovra_CarControllerV3>();
    const auto* driver = collider.BodyObject().Get<Kovra_AICarController>();
    // A police car on a chase does not count as a patrol car, so the light does not stop it.
    return car && car->isCop && driver && !driver->isCopOnChase ? car : nullptr;
}

} // namespace

void TrafficLight::OnStart() { StartRoutine(Do(startTime)); }

Routine TrafficLight::Do(int time) {
    co_await Seconds(static_cast<float>(startDelay));
    for (;;) {
        // A time of 10 gives a cycle of 10 + 10 + 3 = 23 seconds. With 0 or less the light stays
        // amber and holds its cars for good.
        if (time > 0) {
            Show(kRed);
            co_await Seconds(static_cast<float>(time));
            Show(kGreen);
            co_await Seconds(static_cast<float>(time));
        }
        Show(kAmber);
        co_await Seconds(kAmberSeconds);
    }
}

void TrafficLight::Show(Phase phase) {
    // Set before the commands go out, since they read it. Amber stops cars just as red does.
    status = phase == kGreen ? FakeCarStatus::move : FakeCarStatus::stop;
    SendCommandsToCars(phase);
    for (int i = 0; i < Count(lights); ++i) SetShown(lights[i].Get(), i % kLampsPerHead == kLampOfPhase[phase]);
}

void TrafficLight::SendCommandsToCars(int phase) {
    if (phase == lastStatus) return;
    // Telling a car takes it out of the queue, where it must stay for as long as it is held.
    for (FakeCar* car : std::exchange(carsList, {})) {
        if (!car) continue;
        // The loop walks the list that was swapped out, so a RemoveCar during this call cannot
        // disturb it.
        car->ChangeStatus(status, this);
        // Must follow the call above, which would otherwise take the car out again. On green
        // nothing is put back and the queue ends up empty.
        if (status == FakeCarStatus::stop) carsList.emplace_back(car);
    }
    for (Kovra_CarControllerV3* police : cops_carsList) {
        if (police) police->Cops_LimiteMaxSpeed(this, kPatrolSpeed);
    }
    lastStatus = phase;
}

void TrafficLight::RemoveCar(const FakeCar* car) {
    std::erase_if(carsList, [car](const FakeCar* held) { return held == car; });
}

void TrafficLight::RemoveCopsCar(const Kovra_CarControllerV3* car) {
    // Also clears out police cars that no longer exist.
    std::erase_if(cops_carsList, [car](const Kovra_CarControllerV3* held) { return !held || held == car; });
}

void TrafficLight::OnTriggerEnter(Collider& other) {
    // A car that enters on green is not queued, so an amber that follows does not stop it halfway
    // through.
    if (status != FakeCarStatus::stop) return;
    if (FakeCar* car = TrafficCarOf(other)) {
        car->ChangeStatus(FakeCarStatus::stop, this);
        carsList.emplace_back(car);
    } else if (Kovra_CarControllerV3* police = PatrolCarOf(other)) {
        // A limit of 0 makes the police car wait; leaving the trigger raises it to the patrol
        // speed.
        police->Cops_LimiteMaxSpeed(this, 0);
        cops_carsList.emplace_back(police);
    }
}

void TrafficLight::OnTriggerExit(Collider& other) {
    if (FakeCar* car = TrafficCarOf(other)) {
        car->ChangeStatus(FakeCarStatus::move, this);
        RemoveCar(car);
    } else if (Kovra_CarControllerV3* police = PatrolCarOf(other)) {
        police->Cops_LimiteMaxSpeed(this, kPatrolSpeed);
        RemoveCopsCar(police);
    }
}

} // namespace ruvo
