#pragma once

#include "engine/ui/Button.h"

namespace ruvo::ui {

/// A button that flips with each tap, and then fires `onClick`.
class Toggle final : public Button {
public:
    /// Also when code sets a different value.
    Signal<bool> onChanged;
    /// Off: a tap only fires `onClick`, whose handler sets the value itself.
    bool flipsOnClick = true;
    /// Shown while it is on, and while it is off. Either may be absent.
    Ref<Object> onMark, offMark;

    bool IsOn() const { return on_; }
    void SetOn(bool on) {
        const bool changed = std::exchange(on_, on) != on;
        SetShown(onMark, on);
        SetShown(offMark, !on);
        if (changed) onChanged(on);
    }

private:
    void Click() override {
        if (flipsOnClick) SetOn(!on_);
        Button::Click();
    }

    bool on_ = false;
};

} // namespace ruvo::ui
