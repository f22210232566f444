/*
 * Plays the game by holding the player's keys, one decision a frame. Drive looks up the car, picks
 * a behaviour from the running mission and leaves car_ set for the rest of the frame. Most
 * behaviours hand Follow a goal and a way to plan a line; Follow keeps line_ from frame to frame
 * and gives keys_ a point ahead and a speed. Ramming at close range and soccer skip the line and
 * head straight for a point worked out afresh each frame.
 */
#include "play/Autopilot.h"

#include <algorithm>

#include "art/world/WorldLayout.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GP_Drift.h"
#include "game/gameplay/GP_Modes.h"
#include "game/gameplay/GP_MultyPoints.h"
#include "game/gameplay/GP_MultySpeed.h"
#include "game/gameplay/ModeHandler.h"
#include "game/gameplay/SoccerBall.h"
#include "game/gameplay/SpawnCar.h"
#include "game/gameplay/TrafficCar_Health.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "game/world/FakeCar.h"
#include "game/world/Traffic_CarSpawner.h"

namespace ruvo::play {

namespace {

constexpr RacingLine::Style kTrackStyle{.grip = 70, .braking = 25, .rounding = 300, .closed = true};
constexpr RacingLine::Style kStreetStyle{.grip = 12, .braking = 9, .rounding = 30};
constexpr RacingLine::Style kYardStyle{.grip = 2.5f, .braking = 4, .endSpeed = 2, .rounding = 2};
constexpr float kFlatOut = 150, kSlalomSpeed = 28; ///< metres a second

const art::CityLayout& City() { return art::World().city; }

std::vector<Vec3> Positions(const std::vector<art::Place>& places) {
    std::vector<Vec3> positions;
    for (const art::Place& place : places) positions.push_back(place.position);
    return positions;
}

// The end speed decides whether the car brakes for the last point: 0 stops there, kFlatOut carries
// it through.
RacingLine StreetLine(const std::vector<Vec3>& way, float endSpeed) {
    RacingLine::Style style = kStreetStyle;
    style.endSpeed = endSpeed;
    return {way, style};
}

/// A long way through the city that turns only where it must: pursuers strike when a car brakes for a corner.
std::vector<Vec3> StraightOn(Vec3 position, Vec3 heading) {
    constexpr int kStreets = 40;
    constexpr float kLeadIn = 15; // metres
    // Favours junctions dead ahead: one 50 m straight on costs 50, one 30 m on but 5 m to the side
    // costs about 80. Those less than 15 m ahead, or behind, are chosen only if there are no
    // others.
    const auto cost = [&](Vec3 junction) {
        const Vec3 to = junction - position;
        return Dot(to, heading) < kLeadIn ? 1e9f : Length(to) + 10 * Length(Cross(to, heading));
    };
    const std::vector<Vec3>& junctions = City().junctions;
    const auto first =
        std::min_element(junctions.begin(), junctions.end(), [&](Vec3 a, Vec3 b) { return cost(a) < cost(b); });
    std::vector<Vec3> way = City().Route(position, *first);

    // Streets name their junctions by index, so the position in the list is what the walk below
    // carries along.
    int at = static_cast<int>(first - junctions.begin());
    for (int i = 0; i < kStreets; ++i) {
        const art::Street* best = nullptr;
        std::vector<Vec3> onward;
        const auto turn = [&](const std::vector<Vec3>& points) { return AngleBetween(heading, points[1] - points[0]); };
        for (const art::Street& street : City().streets) {
            if (street.from != at && street.to != at) continue;
            // A copy, because a street entered from its far end is reversed to make its first
            // point the one at this junction.
            std::vector<Vec3> points = street.points;
            if (street.to == at) std::reverse(points.begin(), points.end());
            // Testing best first keeps turn from indexing the still empty onward. The street just
            // driven is not excluded, so at a dead end the way turns back along it.
            if (best && turn(points) >= turn(onward)) continue;
            best = &street;
            onward = std::move(points);
        }
        at = best->from == at ? best->to : best->from;
        heading = onward.back() - onward[onward.size() - 2];
        way.insert(way.end(), onward.begin(), onward.end());
    }
    return way;
}

/// Metres to the right of the line; swinging from side to side keeps a car in drift mode sliding.
float Slalom() {
    // Changes side every 1.75 seconds: +3 at 1 s, -3 at 2 s, +3 again at 4 s.
    constexpr float kSwing = 3, kPeriod = 3.5f;
    return Wrap(static_cast<float>(Time::Now()), kPeriod) < kPeriod / 2 ? kSwing : -kSwing;
}

/// The nearest of those that are switched on.
template <class T>
T* Nearest(const std::vector<T*>& all, Vec3 from) {
    // Stays null when none is switched on, which callers must check.
    T* nearest = nullptr;
    const auto distance = [from](const T* each) { return Distance(each->Owner().Position(), from); };
    for (T* each : all) {
        if (IsShown(each) && (!nearest || distance(each) < distance(nearest))) nearest = each;
    }
    return nearest;
}

} // namespace

void Autopilot::Drive() {
    car_ = SpawnCar::PlayerController();
    // Reset each frame, so that nitro is held back only while RunSpeedTrap asks for it again.
    keys_.savesNitro = false;
    if (!car_ || !GP::ins() || GP::CountingDown()) {
        // Forgetting the goal makes the next Follow plan afresh, even for the same object, since
        // the car may by then stand elsewhere.
        goal_ = nullptr;
        return keys_.LetGo();
    }
    GP::MissionRunning() ? DriveMission(*GP::ins()->raceData) : roams ? Roam() : SeekMarker();
}

void Autopilot::DriveMission(const RaceData& mission) {
    const ObjectList goals = mission.Cps();
    switch (mission.type) {
    case GP_Type::race: return Race(mission);
    case GP_Type::freight:
    case GP_Type::noDamage: return DriveTo(At(goals, 0), 15);
    case GP_Type::multyPoints: return DriveTo(At(goals, GP_MultyPoints::ins()->curPoint + 1), 15);
    case GP_Type::multySpeed: return DriveTo(At(goals, GP_MultySpeed::ins()->curPoint + 1), 15);
    case GP_Type::speed: return RunSpeedTrap(*goals.front());
    case GP_Type::survival:
    case GP_Type::drift: return Roam();
    case GP_Type::explosion: return Demolish();
    case GP_Type::soccer: return PlaySoccer();
    case GP_Type::park: return Park(mission);
    }
}

Vec3 Autopilot::Position() const { return car_->Owner().Position(); }

// The goal is only a key that tells one plan from another; the steering goes by the line. The plan
// is called at once or not at all, so callers may capture locals by reference.
void Autopilot::Follow(const Object* goal, const std::function<RacingLine()>& plan) {
    constexpr float kLost = 30;                     // metres off the line
    constexpr float kNearSight = 6, kSight = 0.42f; // metres, and seconds of driving
    constexpr float kReaction = 0.15f;              // seconds
    // The last test also moves the place on the line up to the car, so it has to run on each frame
    // that keeps the line. A new line gets the same call below.
    if (goal != goal_ || line_.Empty() || line_.Follow(Position()) > kLost) {
        goal_ = goal;
        line_ = plan();
        line_.Follow(Position());
    }
    const float speed = Length(car_->RB()->Velocity());
    // Looks farther ahead the faster the car goes: 6 m at rest, 14.4 m at 20 m/s.
    const float sight = kNearSight + kSight * speed;
    const Vec3 right = Cross(kUp, Normalized(line_.Ahead(sight) - line_.Ahead(0)));
    float aside = Swerve(speed), allowed = line_.SpeedWithin(kReaction * speed);
    if (GP_Drift::Running()) {
        // Avoiding traffic comes before the slalom.
        if (aside == 0) aside = Slalom();
        allowed = Min(allowed, kSlalomSpeed);
    }
    keys_.Head(*car_, line_.Ahead(sight) + right * aside, allowed);
}

// Gives the metres to the right of the line at which to pass the first car found in the way,
// negative for left, or 0 when the road is clear.
float Autopilot::Swerve(float speed) const {
    constexpr float kForesight = 1.8f; // seconds
    constexpr float kClearance = 3.8f; // metres between centres
    constexpr float kStep = 4;
    constexpr float kCarReach = 3; // metres from a traffic car's origin to the farthest point of its body
    const float reach = 10 + kForesight * speed;
    const Traffic_CarSpawner* spawner = Traffic_CarSpawner::ins();
    if (!spawner) return 0;
    // The traffic in reach, nearest first. The spawner's pool is far cheaper to look through than the city's colliders.
    std::vector<std::pair<float, const FakeCar*>> near;
    for (const FakeCar* car : spawner->cars) {
        if (!IsShown(car) || !car->rigid) continue;
        const float distance = Distance(car->Owner().Position(), Position());
        if (distance < reach + kCarReach) near.emplace_back(distance, car);
    }
    // Compares distances alone and keeps the pool's order for ties, so the choice does not hang on
    // pointer values.
    std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [distance, traffic] : near) {
        for (float along = kStep; along < reach; along += kStep) {
            // Where the traffic will be once the car has covered this stretch: 20 m on at 20 m/s
            // is one second ahead. The floor of 5 m/s avoids dividing by zero at rest.
            const Vec3 meeting = traffic->Owner().Position() + traffic->rigid->Velocity() * (along / Max(speed, 5.0f));
            const Vec3 heading = Normalized(line_.Ahead(along + kStep) - line_.Ahead(along));
            const Vec3 offset = Flat(meeting) - line_.Ahead(along);
            const float aside = Dot(offset, Cross(kUp, heading));
            // In the way means within 4 m along the line and 3.8 m across it. Traffic 1 m to the
            // right gives 1 - 3.8 = -2.8, so the car passes on the left with full clearance.
            if (std::abs(Dot(offset, heading)) < kStep && std::abs(aside) < kClearance)
                return aside - Sign1(aside) * kClearance;
        }
    }
    return 0;
}

/// Down the middle of the streets, between the two streams of traffic.
std::vector<Vec3> Autopilot::WayTo(Vec3 goal) const {
    std::vector<Vec3> way = City().Route(Position(), goal);
    way.push_back(goal);
    return way;
}

void Autopilot::DriveTo(const Object* goal, float endSpeed) {
    // SeekMarker passes null on purpose to stop the car.
    if (!goal) return keys_.Halt(*car_);
    Follow(goal, [&] { return StreetLine(WayTo(goal->Position()), endSpeed); });
}

void Autopilot::SeekMarker() {
    constexpr float kArrived = 6; // metres
    const std::vector<Ref<GP_Modes>>& markers = ModeHandler::ins()->race;
    // The type is spelled out because it cannot be deduced from a braced list.
    const GP_Modes* marker = Nearest<GP_Modes>({markers.begin(), markers.end()}, Position());
    const bool drivable =
        marker && City().Contains(Position()) && Distance(marker->Owner().Position(), Position()) > kArrived;
    DriveTo(drivable ? &marker->Owner() : nullptr, 3);
}

void Autopilot::Race(const RaceData& mission) {
    // The track's line is closed, so one plan serves for all laps, with the first checkpoint as
    // its key.
    Follow(mission.race.cps.front(),
           [&] { return RacingLine(Positions(art::World().tracks[mission.modesId].line), kTrackStyle); });
}

void Autopilot::Roam() {
    Follow(&car_->Owner(), [&] { return StreetLine(StraightOn(Position(), car_->Owner().Forward()), 0); });
}

void Autopilot::RunSpeedTrap(Object& trap) {
    // How far the remaining nitro lasts at the present speed; it is saved until the trap is within
    // that distance.
    const float nitroMetres = car_->LocalVelocity().z * car_->NoS / car_->NoSConsumption;
    keys_.savesNitro = Distance(Position(), trap.Position()) > nitroMetres;
    Follow(&trap, [&] {
        const auto length = [&](const art::Place& end) { return City().RouteLength(Position(), end.position); };
        // Enters the straight at whichever end is the shorter drive, then runs to the other
        // without braking.
        const bool fromStart = length(City().straightStart) < length(City().straightEnd);
        std::vector<Vec3> way =
            City().Route(Position(), (fromStart ? City().straightStart : City().straightEnd).position);
        way.push_back((fromStart ? City().straightEnd : City().straightStart).position);
        return StreetLine(way, kFlatOut);
    });
}

void Autopilot::Park(const RaceData& mission) {
    constexpr float kAtTheGate = 14; // metres
    const std::vector<Vec3>& approach = City().parkingPlaces[mission.randomCp].approach;
    const Object* bay = mission.Cps().front();
    // Two stages with different keys: the car itself on the way to the gate, then the bay. Once
    // the bay is the goal, moving away from the gate while parking does not restart the first
    // stage.
    if (goal_ != bay && Distance(Position(), approach.front()) > kAtTheGate) {
        return Follow(&car_->Owner(), [&] { return StreetLine(WayTo(approach.front()), 0); });
    }
    Follow(bay, [&] {
        std::vector<Vec3> way = approach;
        way.push_back(bay->TransformPoint(kForward * 6));
        return RacingLine(way, kYardStyle);
    });
}

void Autopilot::Demolish() {
    constexpr float kInSight = 35, kRamming = 8; // metres; metres a second
    if (!IsShown(victim_)) {
        // Parked cars do not run away.
        std::vector<TrafficCar_Health*> cars = Scenes::FindAll<TrafficCar_Health>();
        std::erase_if(cars, [](const TrafficCar_Health* car) { return !car->isParkingCar; });
        victim_ = Nearest(cars, Position());
        if (!victim_) return keys_.Halt(*car_);
        // Taken along with the new victim, so that its earlier damage does not count as a hit.
        victimHealth_ = victim_->health;
    }
    const Object& victim = victim_->Owner();
    if (Distance(victim.Position(), Position()) > kInSight) return DriveTo(&victim, 0);
    // True only on a frame where the health differs from the last one stored: from 100 to 80 backs
    // off once, then 80 matches 80.
    if (std::exchange(victimHealth_, victim_->health) != victim_->health) keys_.BackOff(1.1f, 0);
    keys_.Head(*car_, victim.Position(), kRamming);
}

void Autopilot::PlaySoccer() {
    constexpr float kContact = 3.5f, kRunUp = 14; // metres from the ball's centre
    const art::SoccerPitch& pitch = City().pitch;
    const SoccerBall& ball = *SoccerBall::ins();
    // Aims at where the ball will be in 0.3 seconds: 3 m on for a ball at 10 m/s.
    const Vec3 at = Flat(ball.Owner().Position() + ball.rb->Velocity() * 0.3f);
    const Vec3 shot = Normalized(Flat(pitch.centre.Point(kForward * (pitch.length / 2 + 4))) - at);
    const Vec3 toBall = at - Flat(Position());

    // The car is behind the ball, within 60 degrees of the shot. From 10 m away it aims 5 m short
    // of the ball; from about 4 m the aim stays 2.1 m behind its centre.
    if (Dot(Normalized(toBall), shot) > 0.5f) {
        // Curves in, so as to meet the ball along the line of the shot.
        return keys_.Head(*car_, at - shot * Max(0.5f * Length(toBall), 0.6f * kContact), 24);
    }
    // Otherwise it drives round to a point 14 m behind the ball and 7 m to the side the car is
    // already on, so as not to knock the ball the wrong way.
    const Vec3 side = Cross(kUp, shot);
    keys_.Head(*car_, at - shot * kRunUp - side * (Sign1(Dot(toBall, side)) * 2 * kContact), 18);
}

} // namespace ruvo::play
