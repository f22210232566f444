/*
 * Keeps a button's two pictures and its isOn flag in step, then hands the new state to Apply,
 * which each button defines for itself.
 */
#include "game/gameplay/HudToggle.h"

#include "game/gameplay/CarLightChangeSprite.h"
#include "game/gameplay/ChangeDriftMode.h"
#include "game/gameplay/SpawnCar.h"
#include "game/vehicle/Kovra_CarControllerV3.h"

namespace ruvo {

void HudToggle::Do(bool on) {
    isOn = on;
    SetShown(offLook, !on);
    SetShown(onLook, on);
    Apply(on);
}

void CarLightChangeSprite::Apply(bool on) { SpawnCar::ins()->TurnLight(on); }

void ChangeDriftMode::Apply(bool on) {
    // Without a player's car the button still flips, but no mode changes.
    if (auto* car = SpawnCar::PlayerController()) car->ChangeMode(on);
}

} // namespace ruvo
