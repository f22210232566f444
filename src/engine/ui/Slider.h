#pragma once

#include "engine/ui/Control.h"

namespace ruvo::ui {

class Image;

/// A value chosen along the width of its Rect.
class Slider final : public Control {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    /// Also when code sets a different value.
    Signal<float> onChanged;
    Signal<> onReleased;
    /// Moved to show the value. Either may be absent.
    Ref<Image> fill;
    Ref<Rect> handle;

    float Value() const { return value_; }
    /// Kept within the range, and otherwise exactly as given.
    void SetValue(float value);
    /// 0..1.
    float Fraction() const { return InverseLerp(minValue, maxValue, value_); }

    void OnEnable() override { Show(); }
    void PointerDown(const PointerEvent& event) override { PointerDrag(event); }
    void PointerDrag(const PointerEvent& event) override;
    void PointerUp(const PointerEvent&, bool) override { onReleased(); }
    bool KeepsDrags() const override { return true; }

private:
    void Show();

    float value_ = 0;
};

} // namespace ruvo::ui
