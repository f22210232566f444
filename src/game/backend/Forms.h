#pragma once

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/playerdata/Notification.h"

namespace ruvo {

/// Gives the condition back, and shows that message in red when it is false.
inline bool Holds(bool condition, int message) {
    if (!condition) Notification::Failure(message);
    return condition;
}

inline bool IsPhoneNumber(const std::string& text) {
    constexpr int kShortest = 11;
    return CharCount(text) >= kShortest;
}

// Each of these skips a part that the scene does not have.

inline void FillField(ui::TextField* field, const std::string& value, bool editable = false) {
    if (!field) return;
    field->SetValue(value);
    field->interactable = editable;
}

inline void SetUsable(ui::Control* control, bool usable) {
    if (control) control->interactable = usable;
}

} // namespace ruvo
