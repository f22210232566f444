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
constexpr float kPassingLines[] = {-3, -5}; // metres to the right of the lane: nearer the middle of the street
constexpr float kPassedBy = 7;              // metres that the car in the way must be behind before it turns back in
constexpr float kBeyond = 9;                // metres of free road that it wants past the car in the way
constexpr float kHalfWidth = 1.1f;
constexpr float kPullingOutSpeed = 3, kOnTheLine = 0.3f, kLookingAlong = 8; // metres a second; metres
constexpr int kLongestQueue = 40;
constexpr float kKnockShare = 0.4f; // of the speed of the car that hits it
// Metres a second lost in a second, besides what the body's own rub on the road takes: a car that has been hit stands
// with its brakes on, so that a shove moves it a few metres, not the length of a block.
constexpr float kBraking = 6;
constexpr LayerMask kInTheWay = Layers::kCarsMask | LayerBit(Layers::kNavWalls) | LayerBit(Layers::kDefault);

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
    blockedFor = aside = 0;
    blocker = nullptr;
    knock_ = {};
    grounded_ = true;
    Loosen(false);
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

bool FakeCar::WaitsForLight() const {
    const FakeCar* car = this;
    for (int depth = 0; car && depth < kLongestQueue; ++depth) {
        if (car->status == FakeCarStatus::stop) return true;
        if (!car->onTouch || car->distruct || !car->blocker) return false;
        car = car->blocker->Get<FakeCar>();
    }
    return false;
}

void FakeCar::Loosen(bool loose) {
    if (!rigid || rigid->isKinematic != loose) return;
    // A body takes its kind when it is enabled.
    rigid->SetEnabled(false);
    rigid->isKinematic = !loose;
    rigid->SetEnabled(true);
    if (loose) rigid->SetVelocity(std::exchange(knock_, {}));
}

void FakeCar::OnAfterFrame() {
    if (distruct) Loosen(true);
    if (distruct || GP::CountingDown()) return;
    const float seconds = Time::Delta();
    timer += seconds;
    bool halted = false; // a look that has just found something in the way
    if (timer >= goalTimer) {
        timer = 0;
        Look();
        halted = onTouch;
        // The road falls away under a car only at a crest or an edge: it is looked for with the obstacles.
        grounded_ = OnGround();
    }
    if (halted) speed = 0;
    GetRound(seconds);
    if (halted || !Owner().ActiveSelf()) return;
    UpdateSpeed(seconds);
    if (status == FakeCarStatus::move) Drive(seconds);
}

void FakeCar::OnPhysicsStep() {
    constexpr float kStill = 0.05f; // metres a second, below which it is left to come to rest and sleep
    if (!distruct || !rigid || rigid->isKinematic || rigid->IsSleeping()) return;
    const Vec3 velocity = rigid->Velocity(), sliding = Flat(velocity);
    if (Length(sliding) < kStill || !OnGround()) return;
    rigid->SetVelocity(velocity - ClampLength(sliding, kBraking * Time::kStep));
}

void FakeCar::Look() {
    Object* obstacle = SeesObstacle();
    onTouch = obstacle != nullptr;
    if (aside != 0) return;
    if (obstacle != blocker.Get()) blockedFor = 0;
    blocker = obstacle;
}

void FakeCar::GetRound(float seconds) {
    const Object& car = Owner();
    if (aside != 0) {
        const bool passed = !IsShown(blocker) || Dot(blocker->Position() - car.Position(), car.Forward()) < -kPassedBy;
        if (passed) {
            aside = blockedFor = 0;
            blocker = nullptr;
        } else if (onTouch && (blockedFor += seconds) > kGiveUp) {
            Disable();
        }
        return;
    }
    if (!onTouch || !blocker || WaitsForLight()) {
        blockedFor = 0;
        return;
    }
    blockedFor += seconds;
    if (blockedFor < kPatience) return;
    for (float metres : kPassingLines) {
        if (!RoomAside(metres)) continue;
        aside = metres;
        onTouch = false;
        return;
    }
    if (blockedFor > kGiveUp) Disable();
}

bool FakeCar::RoomAside(float metres) const {
    const Object& car = Owner();
    const Vec3 from = car.Position() + kUp;
    const Vec3 line = from + car.Right() * metres;
    const float reach = Distance(blocker->Position(), car.Position()) + kBeyond;
    for (float side : {-kHalfWidth, 0.0f, kHalfWidth}) {
        const Vec3 start = line + car.Right() * side;
        if (Physics::Linecast(from, start, kInTheWay, &car) ||
            Physics::Raycast(start, car.Forward(), reach, kInTheWay, &car)) {
            return false;
        }
    }
    return true;
}

Vec3 FakeCar::Target() const {
    const Traffic_Checkpoints* lane = Traffic_Checkpoints::ins();
    const Vec3 target = lane->GetCheckpoints(index, isReverse);
    if (aside == 0) return target;
    return target + lane->cps[index]->Right() * (isReverse ? -aside : aside);
}

void FakeCar::OnContactBegin(const Contact& contact) {
    if (distruct || (contact.Tag() != Tags::kCurrentCar && contact.Tag() != Tags::kOpponent)) return;
    distruct = true;
    knock_ = Flat(contact.relativeVelocity) * kKnockShare;
    if (part) part->Play();
}

Object* FakeCar::SeesObstacle() const {
    const Object& car = Owner();
    for (float side : {0.0f, 2.5f, -2.5f}) {
        const Vec3 direction = car.Forward() * 7 + car.Right() * side;
        const auto hit = Physics::Raycast(car.Position() + kUp, direction, kRayLength, tocuhMask, &car);
        if (!hit) continue;
        Object& other = hit->collider->BodyObject();
        // Driving round it, it has already made sure that there is room.
        if (aside != 0 && &other == blocker.Get()) continue;
        if (!WaitsAcross(other, car)) return &other;
    }
    return nullptr;
}

bool FakeCar::OnGround() const {
    // From above the origin, which dips into the road where the road curves over a crest.
    return Physics::Raycast(Owner().Position() + Owner().Up(), -Owner().Up(), 1 + kGroundReach, mask).has_value();
}

void FakeCar::UpdateSpeed(float seconds) {
    if (!grounded_) speed = 0;
    const float gain = speedDuration * seconds;
    if (status == FakeCarStatus::stop || onTouch) {
        speed = Clamp(speed - kStopFactor * gain, 0.0f, maxSpeed);
    } else if (distance < slowDistance || lastDistance < slowDistance / 2) {
        speed = Clamp(speed - kSlowFactor * gain, minSpeed, maxSpeed);
    } else {
        speed = Clamp(speed + gain, minSpeed, maxSpeed);
    }
    // Edging out past a car close ahead.
    if (pullingOut_) speed = Min(speed, kPullingOutSpeed);
}

void FakeCar::Drive(float seconds) {
    const Traffic_Checkpoints* lane = Traffic_Checkpoints::ins();
    if (!lane || !InRange(lane->cps, index)) return;
    Object& car = Owner();
    const Vec3 position = car.Position();
    distance = Distance(position, Target());
    lastDistance = Distance(position, lane->GetLastCheckpoints(index, isReverse));
    if (distance < distanceToPoint) index = lane->Following(index, isReverse);

    Vec3 target = Target(), facing = target;
    pullingOut_ = false;
    if (aside != 0) {
        // Out onto the passing line almost sideways, looking along it, so as to clear the car close ahead.
        const Vec3 along =
            Normalized(Flat(lane->GetCheckpoints(index, isReverse) - lane->GetLastCheckpoints(index, isReverse)));
        const Vec3 foot = target + along * Dot(position - target, along);
        if (Length(Flat(position - foot)) > kOnTheLine) {
            pullingOut_ = true;
            target = foot + along;
            facing = foot + along * kLookingAlong;
        }
    }
    const Vec3 moved = MoveTowards(position, target, speed * seconds);
    const Vec3 heading = Normalized(Flat(facing - moved));
    const Quat wanted = heading == Vec3{} ? car.Rotation() : Quat::Facing(heading);
    car.SetPose(moved, Slerp(car.Rotation(), wanted, rotationSpeed * seconds));
    for (Object* wheel : wheels) {
        if (wheel && seconds > 0) wheel->Rotate({speed, 0, 0});
    }
}

} // namespace ruvo
