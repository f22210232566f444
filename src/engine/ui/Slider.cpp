/*
 * Maps a pointer's position across the rect to a value in the range and moves the fill and handle
 * to match. Drags and code both go through SetValue, so they share its rounding, limits and
 * signal.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"

namespace ruvo::ui {

void Slider::SetValue(float value) {
    // Clamping comes after rounding, so the limits hold even when they are not whole.
    value = Clamp(wholeNumbers ? std::round(value) : value, minValue, maxValue);
    const bool changed = std::exchange(value_, value) != value;
    Show();
    if (changed) onChanged(value);
}

void Slider::PointerDrag(const PointerEvent& event) {
    const Box box = RectOf(*this).CanvasBox();
    SetValue(Lerp(minValue, maxValue, InverseLerp(box.x, box.Right(), event.position.x)));
}

void Slider::Show() {
    if (fill) fill->SetFill(Fraction());
    // Equal anchors leave no span, so the handle keeps its own width.
    if (handle) handle->place.anchorMin.x = handle->place.anchorMax.x = Fraction();
}

} // namespace ruvo::ui
