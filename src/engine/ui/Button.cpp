/*
 * Merges fingers and a key into one pressed state; each change of holders passes through
 * SetHolders, which signals only the first press and the last release.
 */
#include "engine/ui/Button.h"

namespace ruvo::ui {

void Button::HoldByKey(bool held) { SetHolders(pointers_, held && Usable(), Usable()); }

void Button::PointerDown(const PointerEvent& event) {
    SetHolders(pointers_ + 1, keyHeld_, false);
    PointerDrag(event);
}

void Button::PointerDrag(const PointerEvent& event) {
    if (pointers_ > 0) onDrag(event);
}

// The count stops at 0 because a release can arrive without a counted press, for instance after
// OnDisable.
void Button::PointerUp(const PointerEvent&, bool click) { SetHolders(Max(pointers_ - 1, 0), keyHeld_, click); }

void Button::OnDisable() { SetHolders(0, false, false); }

void Button::SetHolders(int pointers, bool key, bool click) {
    const bool wasPressed = IsPressed();
    pointers_ = pointers;
    keyHeld_ = key;
    // A second finger, or a key reported again each frame, changes nothing here.
    if (IsPressed() == wasPressed) return;
    if (IsPressed()) {
        onDown();
        return;
    }
    onUp();
    if (click) Click();
}

} // namespace ruvo::ui
