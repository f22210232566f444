/*
 * Reacts to a car's trigger contacts by who drives it: a computer-driven car answers to the
 * player's car, any other to an opponent's. Meeting the player may start the arrest bar filling;
 * `forceType` remembers that, lets OnFrame steer the bar by the player's speed, and makes LetGo
 * drain it once on parting.
 */
#include "game/world/FreeRace.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/SpawnCar.h"
#include "game/vehicle/Kovra_AICarController.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "game/vehicle/SetCarDetails.h"
#include "game/world/Arresting.h"
#include "game/world/FreeRace_PanelHandler.h"

namespace ruvo {

namespace {

/// Null while no challenge can be made.
FreeRace_PanelHandler* OpenChallenges() {
    return GameManager::IsFreeOnline() && !GP::MissionRunning() ? FreeRace_PanelHandler::ins() : nullptr;
}

} // namespace

void FreeRace::OnStart() {
    controller = carDetail ? carDetail->Owner().Get<Kovra_CarControllerV3>() : nullptr;
    // CanArrest follows `controller` without a null check, so a component that found none must not
    // reach OnFrame.
    if (GameManager::IsMenu() || !controller) return SetEnabled(false);
    classId = controller->id;
    isCop = controller->isCop;
}

bool FreeRace::CanArrest() const {
    const Kovra_AICarController* driver = controller->controller_ai;
    return Arresting::ins() && controller->AIController && driver && (driver->isChase || isCop) &&
           driver->AIType == Kovra_AICarController::ChasePlayer && !GP::OnSoccer();
}

void FreeRace::OnTriggerEnter(Collider& other) {
    if (!controller) return;
    if (controller->AIController) {
        if (other.Tag() == Tags::kCurrentCar) MeetPlayer();
    } else if (other.Tag() == Tags::kOpponent) {
        MeetOpponent(other.BodyObject());
    }
}

void FreeRace::MeetPlayer() {
    // The arrest test runs before CopsChaseMode, so what that call changes counts for the bar from
    // the next meeting on.
    if (CanArrest()) {
        Arresting::ins()->Force(Arresting::kFill);
        forceType = true;
    }
    if (isCop) {
        const bool joinsChase = !GP::MissionRunning() && SpawnCar::ins()->IsCopsOnChase();
        if (joinsChase && controller->controller_ai) controller->controller_ai->CopsChaseMode();
    } else if (auto* challenges = OpenChallenges(); challenges && !FreeRace_PanelHandler::IC_IsActive()) {
        if (FreeRace_PanelHandler::WantsToRace(classId)) challenges->Income_Initialize(true, carDetail->spec);
    }
}

void FreeRace::MeetOpponent(const Object& car) const {
    auto* challenges = OpenChallenges();
    const auto* look = car.Get<SetCarDetails>();
    // Nothing is drawn here: the opponent decides in AwaitAnswer, once the player has asked.
    if (challenges && look && !FreeRace_PanelHandler::RQ_IsActive()) challenges->Request_Initialize(true, look->spec);
}

void FreeRace::OnTriggerExit(Collider& other) {
    if (other.Tag() == Tags::kCurrentCar) LetGo();
}

void FreeRace::LetGo() {
    // The flag is cleared on the first call, so OnDisable after an exit does nothing more.
    if (std::exchange(forceType, false) && Arresting::ins()) Arresting::ins()->Force(Arresting::kDrain);
}

void FreeRace::OnFrame() {
    timer += Time::Delta();
    // The timer keeps growing while no arrest is possible, so after such a wait the first frame
    // that allows one looks at once. At 40 km/h the bar fills, at 41 it drains.
    if (timer < goalTimer || !CanArrest()) return;
    timer = 0;
    if (const auto* player = SpawnCar::PlayerController(); player && forceType) {
        Arresting::ins()->Force(player->speed > kEscapeSpeed ? Arresting::kDrain : Arresting::kFill);
    }
}

} // namespace ruvo
