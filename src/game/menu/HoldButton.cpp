/*
 * Button events set a flag, and each frame fills or drains the ring by it until a full ring
 * triggers the purchase.
 */
#include "game/menu/HoldButton.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/menu/TuningHadler.h"

namespace ruvo {

void HoldButton::OnCreate() {
    // A press on a button that is not interactable does not start the filling.
    btn->onDown.Add(this, [this] { isHold = btn->interactable; });
    btn->onUp.Add(this, [this] { isHold = false; });
}

void HoldButton::OnFrame() {
    constexpr float kDrainRate = 0.5f;
    constexpr float kFull = 0.9999f; // a second's frames add up to a hair less than 1
    // Draining runs at half speed, so a half-full ring empties in one second.
    img->SetFill(img->Fill() + Time::Delta() * (isHold ? 1 : -kDrainRate));
    if (img->Fill() < kFull) return;
    if (auto* tuning = TuningHadler::ins()) tuning->Purchase();
    // Clearing the flag stops a finger still on the button from filling the ring again.
    DisableCrafting();
}

void HoldButton::ToZero() {
    if (img) img->SetFill(0);
}

void HoldButton::DisableCrafting() {
    isHold = false;
    ToZero();
}

} // namespace ruvo
