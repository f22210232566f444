#include "bench/Roam.h"

#include <cstdio>
#include <memory>

#include "art/world/WorldLayout.h"
#include "bench/CameraSight.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/SpawnCar.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "game/vehicle/StuckRescue.h"
#include "game/world/FakeCar.h"
#include "game/world/LightingHandler.h"
#include "game/world/Traffic_CarSpawner.h"
#include "game/world/Traffic_Checkpoints.h"
#include "play/KeyDriver.h"
#include "play/Shortcuts.h"

namespace ruvo::bench {
namespace {

constexpr float kSlow = 2 / kKmhPerMetrePerSecond;                    // metres a second: below this the car stands
constexpr float kCruise = 15, kCornering = 8;                         // metres a second
constexpr float kCrawl = 5 / kKmhPerMetrePerSecond;                   // metres a second: still trying to get out
constexpr float kSpot = 5;                                            // metres round the place where a stop began
constexpr float kEarlyReset = 1.2f, kFirstReset = 6, kResetAgain = 5; // seconds of a stop
constexpr float kJudgeAfter = 2.5f;
constexpr float kUnfreed = 10, kGoneNowhere = 30;       // seconds
constexpr float kPatience = 8;                          // seconds that it waits behind a standing car
constexpr float kQueued = 3;                            // seconds of waiting that count as a queue
constexpr float kDetourAfter[] = {12, 40};              // seconds of cruising
constexpr float kDetourLongest = 20;                    // seconds
constexpr float kPavementFrom = 9.5f, kPavementTo = 15; // metres from the middle of the street
constexpr float kRamSpeed = 31;                         // metres a second: a player ramming a car ahead
constexpr float kRamAfter[] = {40, 90};                 // seconds of cruising
constexpr float kRamChase = 15, kLeaveWithin = 12;      // seconds
constexpr float kLeftTheWreck = 8;                      // metres

float Speed(const Kovra_CarControllerV3& car) { return Length(car.RB()->Velocity()); }

/// Drives the city as a restless player does, through the keys: along the traffic's lane, now and then off it into
/// whatever stands at the kerb or between the queued cars, and out again by reverse and by the reset key.
/// What a drive through the city met, summed over drives.
struct Tally {
    int unfreed = 0, inPlace = 0, nowhere = 0, stops = 0, resets = 0, resetLeftPinned = 0, detours = 0, metKerb = 0,
        metTraffic = 0, queued = 0, rams = 0, ramsUnleft = 0;
    double metres = 0;

    Tally& operator+=(const Tally& more) {
        unfreed += more.unfreed;
        inPlace += more.inPlace;
        nowhere += more.nowhere;
        stops += more.stops;
        resets += more.resets;
        resetLeftPinned += more.resetLeftPinned;
        detours += more.detours;
        metKerb += more.metKerb;
        metTraffic += more.metTraffic;
        queued += more.queued;
        rams += more.rams;
        ramsUnleft += more.ramsUnleft;
        metres += more.metres;
        return *this;
    }
};

class Wanderer {
public:
    struct Stop {
        Vec3 at;
        float seconds = 0, standing = 0, sinceReset = 0;
        bool resetFirst = false, reversed = false, reset = false, countedUnfreed = false, countedInPlace = false,
             countedNowhere = false;
    };

    explicit Wanderer(int seed) : dice_(static_cast<std::uint64_t>(seed) * 7919) {}

    /// Before each frame.
    void Drive() {
        car_ = SpawnCar::PlayerController();
        if (!car_ || !GP::ins() || GP::CountingDown()) return keys_.LetGo();
        PressReset(false);
        const float delta = Time::Delta();
        // Put on a lane by a reset, a player drives on from there, not back into what held the car.
        if (const auto last = std::exchange(lastPosition_, Position());
            last && Distance(Flat(*last), Flat(Position())) > kSpot) {
            if (detour_) EndDetour();
            lane_ = -1;
        }
        tally.metres += Speed(*car_) * delta;
        sinceDetour_ += delta;
        sinceRam_ += delta;
        if (!detour_ && !Ramming() && sinceRam_ > nextRam_) StartRam();
        if (!detour_ && !Ramming() && sinceDetour_ > nextDetour_) StartDetour();

        float speed = kCruise;
        Vec3 aim = LaneAim(speed);
        if (Ramming()) {
            Ram(aim, speed, delta);
            return keys_.Head(*car_, aim, speed);
        }
        if (detour_) {
            aim = *detour_;
            speed = detourSpeed_;
            detourSeconds_ += delta;
            const bool there = Distance(Flat(aim), Flat(Position())) < 9 && Speed(*car_) < kSlow;
            if (there) ++(detourToTraffic_ ? tally.metTraffic : tally.metKerb);
            if (there || detourSeconds_ > kDetourLongest || Dot(aim - Position(), car_->Owner().Forward()) < -5) {
                EndDetour();
            }
        }
        const bool waits = !detour_ && WaitsBehindTraffic(speed);
        Watch(waits, delta);
        keys_.Head(*car_, aim, speed);
    }

    const Stop& PresentStop() const { return stop_; }
    Tally tally;

private:
    bool Ramming() const { return ramTarget_ || rammedAt_; }

    /// A car driving in the lane ahead, to run into at speed.
    void StartRam() {
        sinceRam_ = 0;
        nextRam_ = dice_.Float(kRamAfter[0], kRamAfter[1]);
        const Object& car = car_->Owner();
        for (Collider* other : Physics::OverlapSphere(Position(), 70, LayerBit(Layers::kFakeCar))) {
            FakeCar* driver = other->BodyObject().Get<FakeCar>();
            const Vec3 local = car.InverseTransformPoint(other->BodyObject().Position());
            if (!driver || driver->distruct || driver->speed < 3 || local.z < 25 || std::abs(local.x) > 2) continue;
            ramTarget_ = driver;
            return;
        }
    }

    /// Into the car ahead, and then away from it by the gas, the wheel and reverse alone, as a player who does not
    /// know the reset key would.
    void Ram(Vec3& aim, float& speed, float delta) {
        ramSeconds_ += delta;
        if (ramTarget_) {
            aim = ramTarget_->Owner().Position();
            speed = kRamSpeed;
            if (ramTarget_->distruct) {
                ++tally.rams;
                rammedAt_ = Position();
                wreck_ = ramTarget_->Owner().Position();
                wreckAside_ = ramTarget_->Owner().Right() * (dice_.Chance(0.5f) ? 4.0f : -4.0f);
                wreckAhead_ = ramTarget_->Owner().Forward();
                ramSeconds_ = 0;
            }
            if (ramTarget_->distruct || ramSeconds_ > kRamChase || !IsShown(ramTarget_)) ramTarget_ = nullptr;
            if (!rammedAt_) ramSeconds_ = 0;
            return;
        }
        aim = wreck_ + wreckAside_ + wreckAhead_ * 12;
        speed = kCornering;
        if (Distance(Flat(Position()), Flat(*rammedAt_)) > kLeftTheWreck) {
            rammedAt_.reset();
        } else if (ramSeconds_ > kLeaveWithin) {
            ++tally.ramsUnleft;
            std::printf("# could not leave a rammed car at %.0f %.0f after %.0f s\n", Position().x, Position().z,
                        Time::Now());
            rammedAt_.reset();
        }
        if (!rammedAt_) {
            ramSeconds_ = 0;
            lane_ = -1;
        }
    }

    Vec3 Position() const { return car_->Owner().Position(); }

    /// A point on the lane some way ahead, and the speed for the bend there.
    Vec3 LaneAim(float& speed) {
        const Traffic_Checkpoints& lane = *Traffic_Checkpoints::ins();
        const Object& car = car_->Owner();
        const auto ahead = [&](int i) { return lane.GetCheckpoints(i, false); };
        const auto along = [&](int i) { return Normalized(Flat(ahead(lane.Following(i, false)) - ahead(i))); };
        if (lane_ < 0 || Distance(ahead(lane_), Position()) > 45) {
            float best = 1e9f;
            for (int i = 0; i < lane.GetCheckpointsLenght(); ++i) {
                const float cost = Distance(ahead(i), Position()) + 30 * (1 - Dot(along(i), car.Forward()));
                if (cost < best) {
                    best = cost;
                    lane_ = i;
                }
            }
        }
        for (int guard = 0; guard < 4 && Dot(ahead(lane_) - Position(), along(lane_)) < 12; ++guard) {
            lane_ = lane.Following(lane_, false);
        }
        const int next = lane.Following(lane_, false);
        if (AngleBetween(along(lane_), along(next)) > 25 && Distance(ahead(lane_), Position()) < 35) speed = kCornering;
        return ahead(lane_);
    }

    /// Holds back behind a car in the lane ahead, though not for ever.
    bool WaitsBehindTraffic(float& speed) {
        const Object& car = car_->Owner();
        for (Collider* other : Physics::OverlapSphere(Position(), 22, LayerBit(Layers::kFakeCar))) {
            const FakeCar* driver = other->BodyObject().Get<FakeCar>();
            const Vec3 local = car.InverseTransformPoint(other->BodyObject().Position());
            if (!driver || local.z < 2 || std::abs(local.x) > 2.4f) continue;
            speed = Min(speed, local.z < 10 ? 0.0f : driver->speed);
            if (speed >= kSlow) break;
            if (waited_ < kQueued && waited_ + Time::Delta() >= kQueued) ++tally.queued;
            return (waited_ += Time::Delta()) < kPatience;
        }
        waited_ = 0;
        return false;
    }

    /// What a player bumps into: a kiosk, shelter, planter or lamp at the kerb, or the gap beside a queued car.
    void StartDetour() {
        sinceDetour_ = 0;
        nextDetour_ = dice_.Float(kDetourAfter[0], kDetourAfter[1]);
        const Object& car = car_->Owner();
        std::vector<Vec3> targets;
        const LayerMask solids = LayerBit(Layers::kNavWalls) | LayerBit(Layers::kDefault);
        for (Collider* solid : Physics::OverlapSphere(Position(), 70, solids)) {
            if (!dynamic_cast<BoxCollider*>(solid) || solid->isTrigger) continue;
            const Vec3 at = solid->Owner().Position();
            const art::Place road = art::World().city.NearestRoad(at);
            const float aside = Length(Flat(at - road.position));
            const Vec3 way = at - Position();
            if (aside < kPavementFrom || aside > kPavementTo || Length(way) < 15 ||
                AngleBetween(car.Forward(), way) > 40)
                continue;
            targets.push_back(at);
        }
        const std::size_t kerbTargets = targets.size();
        for (Collider* other : Physics::OverlapSphere(Position(), 60, LayerBit(Layers::kFakeCar))) {
            const FakeCar* driver = other->BodyObject().Get<FakeCar>();
            const Vec3 way = other->BodyObject().Position() - Position();
            if (!driver || Length(way) < 12 || AngleBetween(car.Forward(), way) > 30) continue;
            // Standing cars, several times over: the gap beside one in a queue is where a player squeezes in.
            const Object& waiting = other->BodyObject();
            for (int chance = 0; chance < (driver->speed < 1 ? 4 : 1); ++chance)
                targets.push_back(waiting.Position() + waiting.Right() * (dice_.Chance(0.5f) ? 2.2f : -2.2f));
        }
        if (targets.empty()) return;
        const int chosen = dice_.Index(targets.size());
        detour_ = targets[chosen];
        detourToTraffic_ = static_cast<std::size_t>(chosen) >= kerbTargets;
        detourSpeed_ = dice_.Float(6, 16);
        detourSeconds_ = 0;
        ++tally.detours;
    }

    void EndDetour() {
        detour_.reset();
        lane_ = -1;
    }

    /// Keeps count of the stops, and backs off and presses the reset key as a player would, in either order.
    void Watch(bool waiting, float delta) {
        JudgeReset(delta);
        if (Distance(Flat(Position()), Flat(stop_.at)) > kSpot || waiting) {
            stop_ = {.at = Position(), .resetFirst = dice_.Chance(0.5f)};
            return;
        }
        stop_.seconds += delta;
        stop_.sinceReset += delta;
        stop_.standing = Speed(*car_) < kSlow ? stop_.standing + delta : 0;
        stop_.reversed |= car_->direction < 0;
        if (stop_.seconds > 3 && stop_.seconds - delta <= 3) ++tally.stops;
        // A player reaches for the reset when the car does not go, not while it pulls away.
        const bool due = (stop_.reset ? stop_.sinceReset > kResetAgain
                                      : stop_.seconds > (stop_.resetFirst ? kEarlyReset : kFirstReset)) &&
                         Speed(*car_) < kCrawl;
        if (due && !stop_.reversed && !stop_.resetFirst) {
            keys_.BackOff(1.8f, dice_.Chance(0.5f) ? 1 : -1);
        } else if (due) {
            Reset();
        }
        if (stop_.standing > kUnfreed && stop_.reversed && stop_.reset && !std::exchange(stop_.countedUnfreed, true)) {
            ++tally.unfreed;
            std::printf("# unfreed at %.0f %.0f after %.0f s\n", Position().x, Position().z, Time::Now());
        }
        if (stop_.seconds > kUnfreed && stop_.reversed && stop_.reset && !std::exchange(stop_.countedInPlace, true)) {
            ++tally.inPlace;
            std::printf("# in place at %.0f %.0f after %.0f s, %d resets\n", Position().x, Position().z, Time::Now(),
                        tally.resets);
        }
        if (stop_.seconds > kGoneNowhere && !std::exchange(stop_.countedNowhere, true)) ++tally.nowhere;
    }

    void Reset() {
        PressReset(true);
        stop_.reset = true;
        stop_.sinceReset = 0;
        ++tally.resets;
        if (StuckRescue::Pinned(car_->Owner())) pinnedReset_ = {Position(), kJudgeAfter};
    }

    /// A reset pressed where the car was hemmed in, which has left it there.
    void JudgeReset(float delta) {
        if (!pinnedReset_ || (pinnedReset_->second -= delta) > 0) return;
        const Vec3 at = pinnedReset_->first;
        pinnedReset_.reset();
        if (Distance(Flat(Position()), Flat(at)) < 2.5f && StuckRescue::Pinned(car_->Owner())) {
            ++tally.resetLeftPinned;
            std::printf("# a reset left the car hemmed in at %.0f %.0f after %.0f s\n", at.x, at.z, Time::Now());
        }
    }

    /// Down for one frame: the button acts when it is let go.
    void PressReset(bool down) {
        if (down || resetHeld_) Input::Get().SetKey(Key::R, down);
        resetHeld_ = down;
    }

    RandomStream dice_;
    Ref<Kovra_CarControllerV3> car_;
    play::KeyDriver keys_;
    int lane_ = -1;
    std::optional<Vec3> detour_;
    float detourSpeed_ = 0, detourSeconds_ = 0, sinceDetour_ = 0, nextDetour_ = kDetourAfter[0], waited_ = 0;
    Ref<FakeCar> ramTarget_;
    std::optional<Vec3> rammedAt_;
    Vec3 wreck_, wreckAside_, wreckAhead_;
    float sinceRam_ = 0, nextRam_ = kRamAfter[0], ramSeconds_ = 0;
    bool resetHeld_ = false, detourToTraffic_ = false;
    Stop stop_;
    std::optional<Vec3> lastPosition_;
    std::optional<std::pair<Vec3, float>> pinnedReset_; ///< where, and seconds until it is judged
};

/// The traffic on the road, as a player sees it.
class TrafficProbe final : public RoamProbe {
public:
    void Frame() override {
        const Traffic_CarSpawner* spawner = Traffic_CarSpawner::ins();
        const Object* player = SpawnCar::ins() ? SpawnCar::ins()->currentCar.Get() : nullptr;
        if (!spawner || !player) return;
        int active = 0, near = 0, seen = 0;
        for (const FakeCar* car : spawner->cars) {
            if (!IsShown(car)) continue;
            ++active;
            const Vec3 way = car->Owner().Position() - player->Position();
            near += Length(way) < 120;
            seen += Length(way) < 200 && AngleBetween(player->Forward(), way) < 45 &&
                    !Physics::Linecast(player->Position() + kUp * 2, car->Owner().Position() + kUp,
                                       LayerBit(Layers::kNavWalls));
        }
        active_ += active;
        near_ += near;
        seen_ += seen;
        ++frames_;
    }
    void Report() const override {
        std::printf("traffic_active %.1f cars\n", active_ / Max(frames_, 1.0));
        std::printf("traffic_within_120m %.1f cars\n", near_ / Max(frames_, 1.0));
        std::printf("traffic_in_view %.1f cars\n", seen_ / Max(frames_, 1.0));
    }

private:
    double active_ = 0, near_ = 0, seen_ = 0, frames_ = 0;
};

/// Whether the chase camera keeps the car in sight.
class SightProbe final : public RoamProbe {
public:
    void Frame() override { sight_.Sample(); }
    void Report() const override { sight_.Report(); }

private:
    CameraSight sight_;
};

struct Weathered {
    const char* name;
    float hour;
    Weather weather;
};

constexpr Weathered kConditions[] = {
    {"day", 13, Weather::sunny}, {"night", 22, Weather::sunny}, {"rain", 16, Weather::rainy}};
constexpr int kSeeds[] = {1, 2, 3};
constexpr double kMinutesEach = 10;

} // namespace

void Roam() {
    Tally total;
    std::vector<std::unique_ptr<RoamProbe>> probes;
    probes.push_back(std::make_unique<TrafficProbe>());
    probes.push_back(std::make_unique<SightProbe>());
    for (int seed : kSeeds) {
        play::Session game({.player = R"({"prefs": {"autoweather": 0, "autodaynight": 0}})", .seed = seed});
        play::EnterFreeRide(game);
        Wanderer driver(seed);
        game.beforeFrame.Add([&driver] { driver.Drive(); });
        for (const Weathered& condition : kConditions) {
            LightingHandler::ins()->SetTime(condition.hour);
            LightingHandler::ins()->SetWeather(condition.weather);
            for (double left = kMinutesEach * 60; left > 0; left -= Time::Delta()) {
                game.Frame();
                for (const auto& probe : probes) probe->Frame();
            }
        }
        total += driver.tally;
    }
    const double minutes = kMinutesEach * std::size(kConditions) * std::size(kSeeds);
    std::printf("roam_minutes %.0f min\n", minutes);
    std::printf("driven %.0f km\n", total.metres / 1000);
    std::printf("stuck_unfreed %d times\n", total.unfreed);
    std::printf("stuck_in_place_10s %d times\n", total.inPlace);
    std::printf("stuck_nowhere_30s %d times\n", total.nowhere);
    std::printf("stops_over_3s %d times\n", total.stops);
    std::printf("resets %d times\n", total.resets);
    std::printf("reset_left_pinned %d times\n", total.resetLeftPinned);
    std::printf("detours %d times\n", total.detours);
    std::printf("met_kerbside_solid %d times\n", total.metKerb);
    std::printf("met_queued_car %d times\n", total.metTraffic);
    std::printf("waited_in_queue %d times\n", total.queued);
    std::printf("rammed_at_speed %d times\n", total.rams);
    std::printf("ram_left_only_by_reset %d times\n", total.ramsUnleft);
    for (const auto& probe : probes) probe->Report();
}

} // namespace ruvo::bench
