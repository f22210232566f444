#include "engine/ui/Button.h"

#include "engine/core/Time.h"

namespace ruvo::ui {

float Button::HeldSeconds() const { return IsPressed() ? static_cast<float>(Time::RealNow() - downAt_) : 0; }

void Button::HoldByKey(bool held) { SetHolders(pointers_, held && Usable(), Usable()); }

void Button::PointerDown(const PointerEvent& event) {
    last_ = event;
    SetHolders(pointers_ + 1, keyHeld_, false);
    PointerDrag(event);
}

void Button::PointerDrag(const PointerEvent& event) {
    last_ = event;
    if (pointers_ > 0) onDrag(event);
}

void Button::PointerUp(const PointerEvent& event, bool click) {
    last_ = event;
    SetHolders(Max(pointers_ - 1, 0), keyHeld_, click);
}

void Button::OnDisable() { SetHolders(0, false, false); }

void Button::SetHolders(int pointers, bool key, bool click) {
    const bool wasPressed = IsPressed();
    pointers_ = pointers;
    keyHeld_ = key;
    if (IsPressed() == wasPressed) return;
    if (IsPressed()) {
        downAt_ = Time::RealNow();
        onDown();
        return;
    }
    onUp();
    if (click) Click();
}

} // namespace ruvo::ui
