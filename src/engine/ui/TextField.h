#pragma once

#include "engine/ui/Control.h"

namespace ruvo::ui {

class Text;

/// One line that the player types. A tap gives it the keyboard; Enter, or a press elsewhere, takes it away.
class TextField final : public Control {
public:
    /// Also when code sets a different text.
    Signal<const std::string&> onChanged;
    /// When it loses the keyboard.
    Signal<const std::string&> onEndEdit;
    int maxLength = 0; ///< characters that can be typed; 0 for any number
    bool digitsOnly = false;
    /// Where the text is shown, without markup; what stands in for an empty one; what shows while it has the keyboard.
    Ref<Text> label;
    Ref<Object> placeholder, caret, focusMark;

    const std::string& Value() const { return value_; }
    void SetValue(std::string value);
    /// Shows a dot for each character.
    void SetMasked(bool masked);

    /// Does nothing on a hidden or locked field.
    void Focus();
    void Blur();
    bool Focused() const;

    /// Takes this frame's keys; the interface calls it on the field that has the keyboard.
    void ReadKeys();
    void PointerUp(const PointerEvent& event, bool click) override;
    void OnEnable() override { Show(); }
    void OnDisable() override { Blur(); }

private:
    void Show();
    void PlaceCaret();

    std::string value_;
    bool masked_ = false;
};

} // namespace ruvo::ui
