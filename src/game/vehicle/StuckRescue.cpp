#include "game/vehicle/StuckRescue.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/RacerData.h"
#include "game/vehicle/Kovra_Camera.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "game/world/Traffic_Checkpoints.h"

namespace ruvo {
namespace {

constexpr float kHandBreadth = 0.12f; // metres round the body that count as touching
constexpr float kElbowRoom = 0.6f;    // metres kept clear round a car put on a lane
constexpr float kRunOff = 5;          // metres kept clear ahead of it, to drive off
constexpr float kAboveGround = 0.35f; // metres between the ground and the box that is tested
constexpr float kDrop = 0.3f;         // metres above the ground at which the car is put down
// Metres: a car nearer than this to where it was reset has not got away, and two resets so near are in one trap.
constexpr float kSamePlace = 6;
constexpr float kNearlyTouching = 0.3f; // metres round the body, a moment after a reset
constexpr int kTried = 60;              // of the nearest lane points
constexpr float kCrawl = 5;             // km/h: a car that moves faster is not stuck, wherever it scrapes
constexpr float kRouteSideStep = 3.5f;
// Metres ahead of a free place, and across its path, within which the place where the car was held may not lie: put
// behind a queue or a kiosk and facing it, the car would drive straight back into what held it.
constexpr float kBackIntoAhead = 25, kBackIntoAside = 1.5f;

/// What holds a car: solids, and cars of every kind. Loose props are pushed aside, and the ground is stood on.
constexpr LayerMask kHolding = LayerBit(Layers::kDefault) | LayerBit(Layers::kNavWalls) | Layers::kCarsMask;

struct Hull {
    Vec3 low, high; ///< in the car's axes
};

Hull HullOf(const Object& car) {
    Hull hull{{-1, 0.3f, -2.3f}, {1, 1.5f, 2.3f}};
    const auto* body = car.Get<ConvexCollider>();
    if (!body || body->points.empty()) return hull;
    hull = {body->points.front(), body->points.front()};
    for (Vec3 point : body->points) {
        hull.low = Min(hull.low, point);
        hull.high = Max(hull.high, point);
    }
    return hull;
}

/// The body's box in the car's axes, grown by `margin` on every side but the bottom, which stays clear of the ground.
bool Blocked(const Object& car, const Hull& hull, Vec3 position, Quat rotation, float margin, float ahead = 0) {
    Vec3 low = hull.low - Vec3{margin, 0, margin}, high = hull.high + Vec3{margin, margin, margin + ahead};
    low.y = Max(low.y, kAboveGround);
    const Vec3 middle = (low + high) / 2;
    return !Physics::OverlapBox(position + rotation * middle, high - low, rotation, kHolding, &car).empty();
}

std::optional<Vec3> GroundUnder(Vec3 point, const Object& car) {
    constexpr float kAbove = 4, kReach = 12; // metres
    const auto ground = Physics::Raycast(point + kUp * kAbove, -kUp, kReach, Layers::kGroundMask, &car);
    if (!ground) return std::nullopt;
    return ground->point;
}

/// Places along the lane, with the way each faces.
std::vector<StuckRescue::Spot> Lanes(const Object& car) {
    std::vector<StuckRescue::Spot> spots;
    const auto add = [&spots](Vec3 from, Vec3 to) {
        if (Flat(to - from) != Vec3{}) spots.push_back({from, Quat::Facing(Flat(to - from))});
    };
    const auto* racer = car.Get<RacerData>();
    if (GP::OnRaceMode() && racer && racer->cpAllPos.size() > 1) {
        const std::vector<Vec3>& route = racer->cpAllPos;
        for (std::size_t i = 0; i < route.size(); ++i) {
            const Vec3 from = route[i], to = route[(i + 1) % route.size()];
            const Vec3 right = Cross(kUp, Normalized(Flat(to - from)));
            for (float share : {0.0f, 0.25f, 0.5f, 0.75f}) {
                for (float side : {0.0f, kRouteSideStep, -kRouteSideStep}) {
                    add(Lerp(from, to, share) + right * side, to + right * side);
                }
            }
        }
        return spots;
    }
    if (const Traffic_Checkpoints* lane = Traffic_Checkpoints::ins()) {
        for (int i = 0; i < lane->GetCheckpointsLenght(); ++i) {
            add(lane->GetCheckpoints(i, false), lane->GetCheckpoints(lane->Following(i, false), false));
        }
    }
    return spots;
}

} // namespace

bool StuckRescue::Pinned(const Object& car) {
    return Blocked(car, HullOf(car), car.Position(), car.Rotation(), kHandBreadth);
}

bool StuckRescue::RoomAt(const Object& car, Vec3 position, Quat rotation) {
    return !Blocked(car, HullOf(car), position, rotation, kElbowRoom);
}

std::optional<StuckRescue::Spot> StuckRescue::FreePlace(const Object& car) {
    std::vector<Spot> spots = Lanes(car);
    const Vec3 from = car.Position();
    const auto nearer = [from](const Spot& a, const Spot& b) {
        return LengthSquared(a.position - from) < LengthSquared(b.position - from);
    };
    const auto tried = spots.begin() + Min<std::ptrdiff_t>(kTried, Count(spots));
    std::partial_sort(spots.begin(), tried, spots.end(), nearer);
    const Hull hull = HullOf(car);
    const float aside = Max(-hull.low.x, hull.high.x) + kElbowRoom + kBackIntoAside;
    std::optional<Spot> facingTheTrap;
    for (auto spot = spots.begin(); spot != tried; ++spot) {
        const std::optional<Vec3> ground = GroundUnder(spot->position, car);
        if (!ground || Blocked(car, hull, *ground, spot->rotation, kElbowRoom, kRunOff)) continue;
        const Spot place{*ground + kUp * kDrop, spot->rotation};
        const Vec3 trap = spot->rotation.Inverse() * Flat(from - *ground);
        if (trap.z <= 0 || trap.z > kBackIntoAhead || std::abs(trap.x) > aside) return place;
        if (!facingTheTrap) facingTheTrap = place;
    }
    return facingTheTrap;
}

bool StuckRescue::Free(Object& car) {
    const std::optional<Spot> spot = FreePlace(car);
    if (!spot) return false;
    if (auto* body = car.Get<Rigidbody>()) body->Stop();
    car.SetPose(spot->position, spot->rotation);
    const auto* controller = car.Get<Kovra_CarControllerV3>();
    if (controller && controller->carCamera && controller->carCamera->playerCar == &car)
        controller->carCamera->CatchUp();
    return true;
}

void StuckRescue::Reset(Kovra_CarControllerV3& car, const std::function<void()>& ordinary) {
    Object& object = car.Owner();
    auto* rescue = object.Get<StuckRescue>();
    if (!rescue) rescue = &object.Add<StuckRescue>();
    const bool again = Time::Now() - rescue->lastReset_ < kAgainSeconds &&
                       Distance(Flat(object.Position()), Flat(rescue->resetAt_)) < kSamePlace;
    // Whatever holds a car that has stood with the foot down, from a prop wedged under it to a step in the ground, the
    // lift in place would only drop it back there.
    const bool pinned = car.speed < kCrawl && (Pinned(object) || rescue->stalled_ >= kStalledSeconds);
    rescue->stalled_ = 0;
    rescue->lastReset_ = Time::Now();
    rescue->resetAt_ = object.Position();
    ordinary();
    // Where it stands it would only drop back into the same trap.
    if ((pinned || again) && Free(object)) return void(rescue->judgeIn_ = 0);
    rescue->judgeIn_ = kSettleSeconds;
}

void StuckRescue::WatchPedals() {
    constexpr float kPressed = 0.5f;
    const auto* car = Owner().Get<Kovra_CarControllerV3>();
    if (!car || car->speed >= kCrawl) return void(stalled_ = 0);
    // Not on the line before a start, where the handbrake holds the car while the engine roars.
    const bool pushing =
        car->canControl && car->handbrakeInput < kPressed && (car->gasInput > kPressed || car->brakeInput > kPressed);
    if (pushing) stalled_ += Time::Delta();
}

void StuckRescue::OnFrame() {
    WatchPedals();
    if (judgeIn_ <= 0 || (judgeIn_ -= Time::Delta()) > 0) return;
    judgeIn_ = 0;
    Object& car = Owner();
    // It may rock against what holds it, in and out of touch.
    const bool hemmed = Blocked(car, HullOf(car), car.Position(), car.Rotation(), kNearlyTouching);
    if (Distance(Flat(car.Position()), Flat(resetAt_)) < kSamePlace && hemmed) Free(car);
}

} // namespace ruvo
