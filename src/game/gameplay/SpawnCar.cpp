/*
 * Acts on the cars that already exist: the player's car through `controller` and its companions,
 * the others through `opponentsController` and `racers`. Sound, grip and similar settings go to
 * all cars by way of `AllControllers`, while pick-ups find one opponent by its object. Switching
 * between driving and flying runs through `SetFlying`, which keeps the car, the panels and the
 * control settings in step.
 */
#include "game/gameplay/SpawnCar.h"

#include "engine/physics/Rigidbody.h"
#include "engine/ui/Animator.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/RacerData.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/SettingsHandler.h"
#include "game/vehicle/Fly_Controller.h"
#include "game/vehicle/Kovra_AICarController.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "game/vehicle/LightsHandler.h"
#include "game/vehicle/SetCarDetails.h"

namespace ruvo {

int SpawnCar::GetPlayerPosition() const {
    const RacerData* player = GetPlayerData();
    // Real places start at 1, so 0 means that there is no player in the list.
    return player ? player->curPos : 0;
}

std::vector<Kovra_CarControllerV3*> SpawnCar::AllControllers() const {
    std::vector<Kovra_CarControllerV3*> all{controller};
    all.insert(all.end(), opponentsController.begin(), opponentsController.end());
    // The player's controller may be null and so may an opponent's; dropping them here lets the
    // callers use each pointer without a test.
    std::erase(all, nullptr);
    return all;
}

Kovra_CarControllerV3* SpawnCar::FindOpponent(const Object* car) const {
    for (Kovra_CarControllerV3* opponent : opponentsController) {
        if (opponent && &opponent->Owner() == car) return opponent;
    }
    return nullptr;
}

void SpawnCar::AllCarsVolume(float volume) {
    for (auto* car : AllControllers()) car->AudioVolumeHandler(volume);
}

void SpawnCar::MuteAllCars(bool mute) {
    for (auto* car : AllControllers()) car->AudioMuteHandler(mute);
}

void SpawnCar::SetFrictions(bool wet) {
    // Stores the new state and compares the old one, so the wheels are touched only when the road
    // changes between wet and dry.
    if (std::exchange(lastFriction, wet) == wet) return;
    for (auto* car : AllControllers()) car->ChangeWheelFrictions(wet);
}

void SpawnCar::ResetAllCarsPositions() {
    for (int k = 0; k < Count(racers); ++k) {
        // Racer `k` belongs to start point `k`, with the player at 0. A racer without a point
        // stays where it is.
        const Object* start = At(racePoints, k);
        if (!racers[k] || !start) continue;
        Object& car = racers[k]->Owner();
        if (auto* body = car.Get<Rigidbody>()) body->Stop();
        car.SetPose(start->Position(), start->Rotation());
    }
}

bool SpawnCar::IsCopsOnChase() const {
    if (!GameManager::ins()->isCop) return false;
    for (const Kovra_CarControllerV3* car : opponentsController) {
        if (car && car->controller_ai && car->controller_ai->isCopOnChase) return true;
    }
    return false;
}

void SpawnCar::SpeedForceHelper(const Object* opponent) {
    if (auto* car = FindOpponent(opponent)) car->SpeedForce(kPickUp);
}

void SpawnCar::AddNosHelper(const Object* opponent) {
    if (auto* car = FindOpponent(opponent)) car->AddNosForce(kPickUp);
}

void SpawnCar::TurnLight(bool on) {
    // The light is tested first, so `currentLight` keeps its value while there is no light to
    // switch.
    if (carLight && std::exchange(currentLight, on) != on) carLight->TurnLight(on);
}

void SpawnCar::NOSAnim() {
    if (nosAnim) nosAnim->Play("1");
}

void SpawnCar::SetFlyButton(bool shown) { SetShown(flyButton, shown); }

void SpawnCar::ResetButton(bool shown) { SetShown(resetButton, shown); }

void SpawnCar::SetMiniMapIcon(bool shown) { ShowAll({minimapIcon, jumpIcon}, shown); }

void SpawnCar::ChangeController() {
    constexpr int kFlyQuest = 14;
    if (!flyButton || !flyButton->ActiveSelf() || !flyController) return;
    SetFlying(!onFly);
    // `onFly` is tested first, so landing can't use up the flag; the quest is credited at the
    // first take-off only.
    if (onFly && !std::exchange(flyAchived_, true)) DH::ins()->SetDailyQuest(kFlyQuest, 1);
}

void SpawnCar::ForceFlyToCar() {
    if (onFly) SetFlying(false);
}

void SpawnCar::SetFlying(bool flying) {
    onFly = flying;
    if (flyController) flyController->Active(flying);
    if (carDetail) carDetail->SetFlyActive(flying);
    SetShown(flypanels, flying);
    SetShown(normal_controllPanel, !flying);

    auto* settings = SettingsHandler::ins();
    // The car and the panels have been switched by now, so missing settings skip just the choice
    // of controls.
    if (!settings) return;
    if (!flying) return settings->FlyToCarController();
    settings->CarToFlyController();
    settings->Controller(static_cast<int>(ControllerType::buttons));
}

void SpawnCar::SetFlyUpDistance(float distance) {
    if (flyController) flyController->Up(distance);
}

void SpawnCar::AutoPilet() {
    if (!controller) return;
    if (!autoAI_) {
        autoAI_ = currentCar->Add<Kovra_AICarController>();
    } else {
        autoAI_->SetEnabled(!autoAI_->Enabled());
    }
    // Runs at each switch, not just when the driver is added, because a later order of opponents
    // may have replaced `currentWP`.
    autoAI_->InitializeWaypoint(currentWP);
    // Read after the toggle above, so the controller follows the driver's new state: on after the
    // first call, off after the second.
    controller->AIController = autoAI_->Enabled();
}

} // namespace ruvo
