/*
 * Opens the garage doors when the player's car arrives, closes them five seconds after a contact
 * ends, and leads back to the menu from inside.
 */
#include "game/world/Garage.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Animator.h"
#include "game/Layers.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GP_EndGame.h"

namespace ruvo {

void Garage::OnTriggerEnter(Collider& other) {
    if (GP::MissionRunning() || other.Tag() != Tags::kCurrentCar) return;
    // A close still pending from an earlier exit would shut the doors on the returning car.
    closing_.Stop();
    for (Animator* door : doorsAnim) {
        if (door) door->SwitchTo("1");
    }
}

void Garage::OnTriggerExit(Collider& /*other*/) {
    if (GP::MissionRunning()) return;
    // Exits at 0 s and 3 s close the doors once, at 8 s.
    closing_.Stop();
    closing_ = StartRoutine(CloseDoor());
}

Routine Garage::CloseDoor() {
    co_await Seconds(5);
    for (Animator* door : doorsAnim) {
        if (door) door->SwitchTo("2");
    }
}

void Garage_BackToMainMenu::OnTriggerEnter(Collider& other) {
    if (GP::MissionRunning() || other.Tag() != Tags::kCurrentCar) return;
    if (GP_EndGame* end = GP_EndGame::ins()) end->BackToMainMenu();
}

} // namespace ruvo
