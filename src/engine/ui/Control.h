#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Rect.h"

namespace ruvo::ui {

/// One finger or the mouse, in canvas units.
struct PointerEvent {
    int id = 0;
    Vec2 position;
    Vec2 delta; ///< since the last frame
    Vec2 start; ///< where it came down
};

/// Something in a Rect that takes the pointer. The topmost one gets the press, and then the drags and the release
/// wherever they happen; each finger has its own control.
class Control : public Component {
public:
    /// When off, it still stops presses but does not act on them.
    bool interactable = true;

    bool Usable() const { return interactable && ActiveAndEnabled(); }

    virtual void PointerDown(const PointerEvent& /*event*/) {}
    virtual void PointerDrag(const PointerEvent& /*event*/) {}
    /// `click` is false when the pointer left it, a list took the drag, or the control went away.
    virtual void PointerUp(const PointerEvent& /*event*/, bool /*click*/) {}
    /// A scroll list round it does not take drags from such a control.
    virtual bool KeepsDrags() const { return false; }
};

} // namespace ruvo::ui
