/*
 * Moves a police driver between patrol and chase, changing its behaviour, waypoint radius,
 * obstacle layers, speed limits and signals together. CopsDistance, run at each physics step,
 * drops a chase back to patrol once the target is more than 500 metres away.
 */
#include "game/gameplay/RacerData.h"
#include "game/vehicle/Kovra_AICarController.h"
#include "game/vehicle/Kovra_AIWaypointsContainer.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "game/vehicle/SetCarDetails.h"
#include "game/world/MiniMap_Icons.h"
#include "game/world/TrafficLight.h"

namespace ruvo {

using Driver = Kovra_AICarController;

namespace {

// Metres.
constexpr int kPatrolOffset = 6, kPatrolPassRadius = 6, kChasePassRadius = 25;
constexpr float kEscapeDistance = 500;

} // namespace

void Driver::CopsLayer() {
    isCop = true;
    // Must be cleared before ShowPoliceState, which sets the police light from it.
    isCopOnChase = false;
    AIType = FollowWaypoints;
    copWaypointOffset = kPatrolOffset;
    nextWaypointPassRadius = kPatrolPassRadius;
    obstacleLayers = kFixedObstacles | Layers::kCarsMask;
    carController->Cops_LimiteMaxSpeed(Kovra_CarControllerV3::kPatrolSpeed);
    // That cap is only on the car's speed reading. A patrol that did not lift off would slide through red lights.
    limitSpeed = true;
    maximumSpeed = Kovra_CarControllerV3::kPatrolSpeed;
    ShowPoliceState("1");
}

void Driver::CopsChaseMode() {
    // Each bump calls this again; only the first one after a patrol has any effect.
    if (std::exchange(isCopOnChase, true)) return;
    AIType = ChasePlayer;
    nextWaypointPassRadius = kChasePassRadius;
    // Other cars are no longer obstacles, or the rays would steer the driver away from the very
    // car it chases.
    obstacleLayers = kFixedObstacles;
    carController->Cops_ChasePlayer();
    limitSpeed = false;
    ShowPoliceState("2");
    if (TrafficLight* light = carController->traficcLight) light->RemoveCopsCar(carController);
}

void Driver::CopsDistance() {
    const Object* target = waypointsContainer ? waypointsContainer->target.Get() : nullptr;
    if (isCop && AIType == ChasePlayer && target &&
        Distance(Owner().Position(), target->Position()) > kEscapeDistance) {
        CopsLayer();
    }
}

void Driver::ShowPoliceState(const char* icon) {
    if (racerData && racerData->minimapScripts) racerData->minimapScripts->Cop(icon);
    if (carDetail) carDetail->SetPoliceLight(isCopOnChase);
}

} // namespace ruvo
