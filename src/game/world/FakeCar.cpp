#include "game/world/FakeCar.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/Layers.h"
#include "game/gameplay/GP.h"
#include "game/world/TrafficLight.h"
#include "game/world/Traffic_Checkpoints.h"

namespace ruvo {
namespace {

constexpr float kRayLength = 5;
constexpr float kGroundReach = 1.2f; // metres below the car; it is placed 1 m up
constexpr float kStopFactor = 10, kSlowFactor = 1.5f;

/// Crossing cars that each waited for the other would block a junction for good.
bool WaitsAcross(const Object& other, const Object& car) {
    const FakeCar* driver = other.Get<FakeCar>();
    return driver && driver->onTouch && !driver->distruct && AngleBetween(other.Forward(), car.Forward()) > 30;
}

} // namespace

void FakeCar::Initialize(int laneIndex) {
    if (laneIndex == 0) return Owner().SetActive(false);
    index = laneIndex;
    speed = 0;
    distruct = false;
    isStart = true;
    isReverse = false;
    if (part) part->Stop();
}

void FakeCar::Disable() {
    isStart = false;
    Owner().SetActive(false);
    index = 0;
}

void FakeCar::ChangeStatus(FakeCarStatus newStatus, TrafficLight* light) {
    status = newStatus;
    if (trafficLight) trafficLight->RemoveCar(this);
    trafficLight = light;
}

void FakeCar::OnCreate() { rigid = Owner().Get<Rigidbody>(); }

void FakeCar::OnEnable() { ChangeStatus(FakeCarStatus::move, trafficLight); }

void FakeCar::OnAfterFrame() {
    if (distruct || GP::CountingDown()) return;
    const float seconds = Time::Delta();
    timer += seconds;
    if (timer >= goalTimer) {
        timer = 0;
        onTouch = SeesObstacle();
        if (onTouch) {
            speed = 0;
            return;
        }
    }
    UpdateSpeed(seconds);
    if (status == FakeCarStatus::move) Drive(seconds);
}

void FakeCar::OnContactBegin(const Contact& contact) {
    if (distruct || (contact.Tag() != Tags::kCurrentCar && contact.Tag() != Tags::kOpponent)) return;
    distruct = true;
    if (part) part->Play();
}

bool FakeCar::SeesObstacle() const {
    const Object& car = Owner();
    for (float side : {0.0f, 2.5f, -2.5f}) {
        const Vec3 direction = car.Forward() * 7 + car.Right() * side;
        const auto hit = Physics::Raycast(car.Position() + kUp, direction, kRayLength, tocuhMask, &car);
        if (hit && !WaitsAcross(hit->collider->BodyObject(), car)) return true;
    }
    return false;
}

bool FakeCar::OnGround() const {
    // From above the origin, which dips into the road where the road curves over a crest.
    return Physics::Raycast(Owner().Position() + Owner().Up(), -Owner().Up(), 1 + kGroundReach, mask).has_value();
}

void FakeCar::UpdateSpeed(float seconds) {
    if (!OnGround()) speed = 0;
    const float gain = speedDuration * seconds;
    if (status == FakeCarStatus::stop || onTouch) {
        speed = Clamp(speed - kStopFactor * gain, 0.0f, maxSpeed);
    } else if (distance < slowDistance || lastDistance < slowDistance / 2) {
        speed = Clamp(speed - kSlowFactor * gain, minSpeed, maxSpeed);
    } else {
        speed = Clamp(speed + gain, minSpeed, maxSpeed);
    }
}

void FakeCar::Drive(float seconds) {
    const Traffic_Checkpoints* lane = Traffic_Checkpoints::ins();
    if (!lane || !InRange(lane->cps, index)) return;
    Object& car = Owner();
    const Vec3 position = car.Position();
    distance = Distance(position, lane->GetCheckpoints(index, isReverse));
    lastDistance = Distance(position, lane->GetLastCheckpoints(index, isReverse));
    if (distance < distanceToPoint) index = lane->Following(index, isReverse);

    const Vec3 target = lane->GetCheckpoints(index, isReverse);
    const Vec3 moved = MoveTowards(position, target, speed * seconds);
    const Vec3 heading = Normalized(Flat(target - moved));
    const Quat wanted = heading == Vec3{} ? car.Rotation() : Quat::Facing(heading);
    car.SetPose(moved, Slerp(car.Rotation(), wanted, rotationSpeed * seconds));
    for (Object* wheel : wheels) {
        if (wheel && seconds > 0) wheel->Rotate({speed, 0, 0});
    }
}

} // namespace ruvo
