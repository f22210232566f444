#pragma once

#include "engine/ui/Control.h"

namespace ruvo::ui {

/// A control that is tapped, held or dragged. It has no look of its own.
class Button : public Control {
public:
    Signal<> onClick;
    Signal<> onDown;
    /// Follows every `onDown`, also when the button is hidden or disabled while held.
    Signal<> onUp;
    /// When the pointer comes down, and in every frame in which it moves.
    Signal<const PointerEvent&> onDrag;

    bool IsPressed() const { return pointers_ > 0 || keyHeld_; }

    /// Lets a key stand in for a finger: call it with the key's state. Letting go is a click.
    void HoldByKey(bool held);

    void PointerDown(const PointerEvent& event) override;
    void PointerDrag(const PointerEvent& event) override;
    void PointerUp(const PointerEvent& event, bool click) override;
    bool KeepsDrags() const override { return !onDrag.Empty(); }
    void OnDisable() override;

protected:
    virtual void Click() { onClick(); }

private:
    void SetHolders(int pointers, bool key, bool click);

    int pointers_ = 0;
    bool keyHeld_ = false;
};

} // namespace ruvo::ui
