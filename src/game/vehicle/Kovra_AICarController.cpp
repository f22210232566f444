/*
 * Steers a car along a navigator's path or after a target, with obstacle rays bending the course.
 * In each physics step Navigation sets the wanted steering and pedals, FixedRaycasts feels ahead,
 * FeedInputs hands the result to the car, and the rest deals with being stuck and with changes of
 * behaviour. Navigation comes before the rays, so it works with the rayInput of the step before.
 * Contacts and triggers only change state that the next step reads.
 */
#include "game/vehicle/Kovra_AICarController.h"

#include <array>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/RacerData.h"
#include "game/playerdata/CF.h"
#include "game/vehicle/Kovra_AIWaypointsContainer.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "game/vehicle/Kovra_WheelCollider.h"
#include "game/vehicle/SetCarDetails.h"
#include "game/world/LightingHandler.h"

namespace ruvo {

using Driver = Kovra_AICarController;

namespace {

// Shared by route and rays. A desired sideways speed of 0.4 already asks for full lock.
constexpr float kSteeringGain = 2.5f;
constexpr float kCloseChase = 20; // metres within which a chaser heeds no obstacle
constexpr float kStuckSpeed = 5, kFreeSpeed = 25;
// Seconds of being stuck.
constexpr float kBackUpFrom = 2, kBackUpUntil = 4, kPutBackAt = 3;

} // namespace

void Driver::OnAdded() {
    carController = Owner().Get<Kovra_CarControllerV3>();
    racerData = Owner().Get<RacerData>();
    carDetail = Owner().Get<SetCarDetails>();
}

void Driver::OnStart() {
    carController->AIController = true;
    if (needToAutomaticWaypoint) waypointsContainer = At(Scenes::FindAll<Kovra_AIWaypointsContainer>(), 0);

    Object& navigatorObject = Owner().AddChild("Navigator");
    const Vec3 frontWheel = carController->FrontLeftWheelCollider->Owner().LocalPosition();
    // The navigator sits on the centre line at the front wheels, so the path is planned from there
    // and not from the car's middle.
    navigatorObject.SetLocalPosition({0, frontWheel.y, frontWheel.z});
    navigator_ = navigatorObject.Add<NavAgent>();
    if (GP::OnRaceMode()) navigator_->areaMask = NavAreaBit(NavArea::Walkable);

    // A police car has its layers from CopsLayer, with other cars among them, and must keep them.
    if (!isCop) obstacleLayers = kFixedObstacles;
    changeStatusGoalTime = CF::GetRandomValue(60, 100);
    // Only a draw of 0 makes a driver that ignores brake zones, and that same driver is the one
    // that may flicker online.
    randomBrake = CF::GetRandomValue(20);
    isSuperAI = !randomBrake;
}

void Driver::InitializeWaypoint(Kovra_AIWaypointsContainer* route) { waypointsContainer = route; }

void Driver::OnPhysicsStep() {
    if (GP::CountingDown() || !carController->canControl) return;
    // Switching itself off keeps a driver without a route from logging the same error at every
    // step.
    if (!HasRoute()) return SetEnabled(false);
    Navigation();
    FixedRaycasts();
    FeedInputs();
    Resetting();
    ChangeStatus();
    CopsDistance();
}

bool Driver::HasRoute() {
    if (!waypointsContainer) {
        Log::Error("Waypoints Container Couldn't Found!");
        return false;
    }
    // A chaser needs the container only for its target, so an empty list stops followers alone.
    if (AIType == FollowWaypoints && waypointsContainer->waypoints.empty()) {
        Log::Error("Waypoints Container Doesn't Have Any Waypoints!");
        return false;
    }
    return true;
}

Vec3 Driver::WaypointPoint() const {
    const Object* waypoint = At(waypointsContainer->waypoints, currentWaypoint);
    // A waypoint that is gone yields the car's own position, which FollowRoute takes as reached,
    // so the driver moves on to the next one.
    if (!waypoint) return Owner().Position();
    return waypoint->Position() + waypoint->Right() * static_cast<float>(copWaypointOffset);
}

void Driver::Navigation() {
    const float aside = Owner().InverseTransformDirection(navigator_->DesiredVelocity()).x;
    const float routeSteer = Clamp(aside * kSteeringGain, -1.0f, 1.0f);
    // A strong push from the rays silences the route, or the two could cancel out and send the car
    // into the obstacle.
    const float forwardSteer = ignoreWaypointNow ? rayInput : routeSteer + rayInput;
    // Backwards, the same lock swings the car the other way, so the sign turns: a route steer of
    // 0.4 with rays at -0.1 gives 0.3 forwards and -0.3 in reverse.
    steerInput = Clamp(carController->direction == 1 ? forwardSteer : -routeSteer - rayInput, -1.0f, 1.0f);
    Pedals(routeSteer);

    if (AIType == FollowWaypoints) {
        FollowRoute();
    } else if (const Object* target = waypointsContainer->target) {
        navigator_->SetDestination(target->Position());
        targetDistance = Distance(Owner().Position(), target->Position());
        // A chaser that later returns to the route may then head for its waypoint at once.
        underWay_ = true;
    }
}

void Driver::Pedals(float routeSteer) {
    const float speed = carController->speed;
    if (inBrakeZone) {
        // In a zone of 50, a speed of 25 gives half gas and no brake; 75 gives no gas and half
        // brake. A zone speed of 0 counts as a share of 2, which is full brake without a division
        // by zero.
        const float share = maximumSpeedInBrakeZone > 0 ? speed / maximumSpeedInBrakeZone : 2;
        brakeInput = Clamp01(share - 1);
        gasInput = 1 - Clamp01(share);
    } else {
        brakeInput = 0;
        // Slow cars pull away at full gas. Above that a bend costs a little: full route steering
        // with clear rays leaves 0.9.
        gasInput = speed < 10 ? 1 : Clamp(1 + (std::abs(rayInput) - std::abs(routeSteer)) / 10, 0.75f, 1.0f);
    }
    if (carController->changingGear) gasInput = 0;
}

void Driver::FollowRoute() {
    // Height is left out, so a waypoint floating above the road can still be passed.
    if (Length(Flat(WaypointPoint() - Owner().Position())) < static_cast<float>(nextWaypointPassRadius)) {
        underWay_ = true;
        ++totalWaypointPassed;
        // With five waypoints, passing index 4 leads back to 0 and counts a lap.
        if (++currentWaypoint >= Count(waypointsContainer->waypoints)) {
            currentWaypoint = 0;
            ++lap;
        }
    }
    // A new car drives straight ahead until it reaches its first waypoint.
    if (underWay_) navigator_->SetDestination(WaypointPoint());
}

void Driver::FixedRaycasts() {
    // About 25, 7 and 90 degrees from straight ahead, each cast to the right and to the left.
    const struct {
        float sine, cosine; ///< of its angle from straight ahead
        int length;
        float weight;
    } feelers[] = {
        {0.4226f, 0.9063f, wideRayLength, 0.5f}, {0.1219f, 0.9925f, tightRayLength, 1}, {1, 0, sideRayLength, 1}};

    // Cleared first, so that a close chaser, which casts no rays, does not go on steering by an
    // old hit.
    raycasting = false;
    rayInput = 0;
    if (AIType != ChasePlayer || targetDistance > kCloseChase) {
        const Vec3 right = Owner().Right(), forward = Owner().Forward();
        Vec3 origin = Owner().Position();
        // Feeling at the height of the wheel finds low obstacles too.
        origin.y = carController->FrontLeftWheelCollider->Owner().Position().y;
        constexpr float kSides[] = {1, -1};
        std::array<Physics::Reach, std::size(feelers) * std::size(kSides)> rays;
        for (std::size_t i = 0; i < rays.size(); ++i) {
            // Rays come in pairs: i / 2 picks the feeler, i % 2 the side, right before left. The
            // loop over the hits relies on the same order.
            const auto& [sine, cosine, length, weight] = feelers[i / 2];
            rays[i] = {right * (kSides[i % 2] * sine) + forward * cosine, static_cast<float>(length)};
        }
        const std::vector<std::optional<RayHit>> hits = Physics::Raycasts(origin, rays, obstacleLayers, &Owner());
        for (std::size_t i = 0; i < rays.size(); ++i) {
            if (!hits[i]) continue;
            raycasting = true;
            // A hit pushes away from its side, harder the nearer it is. The right tight ray, 20
            // metres long and hit at 10, adds -1.25, enough by itself to make the driver ignore
            // the route.
            rayInput -=
                kSteeringGain * kSides[i % 2] * feelers[i / 2].weight * (1 - hits[i]->distance / rays[i].length);
        }
    }
    ignoreWaypointNow = std::abs(rayInput) > 0.5f;
}

void Driver::FeedInputs() {
    Kovra_CarControllerV3& car = *carController;
    // Full gas up to nine tenths of the maximum, then fading to none: with a maximum of 100, a
    // speed of 95 leaves half.
    const float limit = limitSpeed ? Clamp01(10 - 10 * Clamp01(car.speed / maximumSpeed)) : 1;
    car.gasInput = car.direction == 1 ? gasInput * limit : 0;
    // While backing up, the driver's gas goes to the brake pedal and its own braking is dropped.
    car.brakeInput = car.direction == 1 ? brakeInput : gasInput;
    car.steerInput = smoothedSteer ? Lerp(car.steerInput, steerInput, 20 * Time::Delta()) : steerInput;
}

void Driver::Resetting() {
    Kovra_CarControllerV3& car = *carController;
    if (car.isMenuScene) return;
    // A police car whose cap is 0 has been told to stand, so standing does not count as being
    // stuck.
    const bool waitingAtLight = isCop && car.cops_maxspeed <= 0;
    if (car.speed <= kStuckSpeed && car.LocalVelocity().z < 1 && !waitingAtLight) resetTime += Time::Delta();

    // In these modes the car backs itself out, and the clock is cleared only at the end of that or
    // at 25, so short stalls add up. In the others it is put back on its way after 3 seconds, and
    // a speed of 5 is enough to clear the clock.
    if (GP::OnCops() || GP::OnSoccer() || GameManager::IsFreeOnline() || GameManager::IsPoliceRide()) {
        if (resetTime >= kBackUpFrom) car.direction = -1;
        if (resetTime >= kBackUpUntil || car.speed >= kFreeSpeed) {
            car.direction = 1;
            resetTime = 0;
        }
    } else if (resetTime >= kPutBackAt) {
        if (racerData) racerData->ResetToWay();
        resetTime = 0;
    } else if (car.speed >= kStuckSpeed) {
        resetTime = 0;
    }
}

bool Driver::MayChangeMind() const {
    return !isCop && GameManager::IsFreeOnline() && !GP::CountingDown() && !GP::MissionRunning();
}

void Driver::ChangeStatus() {
    if (!MayChangeMind()) return;
    changeStatusTimer += Time::Delta();
    if (changeStatusTimer <= static_cast<float>(changeStatusGoalTime)) return;
    // Only a draw of 0 picks the route, so chasing is the likelier outcome. The draw may also
    // repeat the present behaviour.
    AIType = CF::GetRandomValue(7) ? ChasePlayer : FollowWaypoints;
    changeStatusTimer = 0;
}

void Driver::OnContactBegin(const Contact& contact) {
    if (contact.Tag() != Tags::kCurrentCar) return;
    if (isCop) {
        CopsChaseMode();
    } else if (MayChangeMind() && AIType != ChasePlayer) {
        if (CF::GetRandomValue(5)) AIType = ChasePlayer;
        // Starting the clock again gives the driver a full period before the next draw.
        changeStatusTimer = 0;
    }
}

void Driver::OnTriggerEnter(Collider& other) {
    constexpr float kRainCaution = 1.2f;
    const auto* zone = randomBrake ? other.Owner().Get<Kovra_AIBrakeZone>() : nullptr;
    if (!zone) return;
    const LightingHandler* sky = LightingHandler::ins();
    inBrakeZone = true;
    // Rain lowers a zone of 50 to about 42.
    maximumSpeedInBrakeZone = zone->targetSpeed / (sky && sky->IsRainy() ? kRainCaution : 1);
}

void Driver::OnTriggerExit(Collider& other) {
    if (!randomBrake || !other.Owner().Get<Kovra_AIBrakeZone>()) return;
    inBrakeZone = false;
    maximumSpeedInBrakeZone = 0;
}

} // namespace ruvo
