/*
 * Turns typed keys into one line of text and keeps the label, placeholder and caret in step with
 * it. Focus is a single pointer held by the Interface, so a field compares itself with that
 * pointer and keeps no flag of its own. ReadKeys edits a decoded copy, hands it to SetValue and
 * then places the caret; Enter leads to Blur, which reports the final text.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Shaper.h"

namespace ruvo::ui {
namespace {

constexpr double kBlinkPeriod = 1;
constexpr char32_t kMaskDot = U'•';

} // namespace

void TextField::SetValue(std::string value) {
    if (value == value_) return;
    value_ = value;
    Show();
    // Handlers get the parameter, not value_, so one that sets the field again does not alter the
    // text being reported.
    onChanged(value);
}

void TextField::SetMasked(bool masked) {
    masked_ = masked;
    Show();
}

bool TextField::Focused() const { return Interface::Get().focus == this; }

void TextField::Focus() {
    if (!Usable() || Focused()) return;
    // The old field goes first, because its Blur returns early once the focus points elsewhere.
    if (TextField* other = Interface::Get().focus) other->Blur();
    Interface::Get().focus = this;
    Show();
}

void TextField::Blur() {
    if (!Focused()) return;
    Interface::Get().focus = nullptr;
    Show();
    onEndEdit(std::string(value_));
}

void TextField::PointerUp(const PointerEvent&, bool click) {
    if (click) Focus();
}

void TextField::ReadKeys() {
    const Input& input = Input::Get();
    // Decoded, so that backspace removes a whole code point and maxLength counts code points, not
    // bytes.
    std::u32string typed = DecodeUtf8(value_);
    if (input.Repeated(Key::Backspace) && !typed.empty()) typed.pop_back();
    for (const char32_t code : DecodeUtf8(input.TypedText())) {
        const bool allowed = digitsOnly ? code >= '0' && code <= '9' : code >= ' ';
        if (allowed && (maxLength == 0 || static_cast<int>(typed.size()) < maxLength)) typed += code;
    }
    SetValue(EncodeUtf8(typed));
    PlaceCaret();
    // Enter is looked at last, so characters typed in the same frame are part of the text that
    // Blur reports.
    if (input.Pressed(Key::Enter) || !Usable()) Blur();
}

void TextField::Show() {
    if (label) {
        label->markup = false;
        label->keepDigits = true;
        label->text = masked_ ? EncodeUtf8(std::u32string(CharCount(value_), kMaskDot)) : value_;
    }
    // The caret stands where the placeholder begins, so the placeholder gives way while the field has it.
    SetShown(placeholder, value_.empty() && !Focused());
    SetShown(focusMark, Focused());
    SetShown(caret, Focused());
}

/// The caret is a child of the label, anchored at its left.
void TextField::PlaceCaret() {
    if (!caret || !label) return;
    const Vec2 room = RectOf(*label).Size();
    const auto [shaped, scale] = label->FitInto(room);
    const TextLine& line = shaped.lines.front();
    const float width = line.width * scale;
    // With nothing typed, a right-to-left label waits at its right.
    const bool rightToLeft = line.rightToLeft || (value_.empty() && label->forceRtl);
    const float anchor = label->align == TextAlign::Natural ? (rightToLeft ? 1.0f : 0.0f) : label->LineAnchor(line);
    const float left = (room.x - width) * anchor;
    Rect& rect = RectOf(*caret);
    // With 200 units of room, a width of 60 and an anchor of 0.5, left is 70 and the caret stands
    // at 130.
    rect.place.position.x = rightToLeft ? left - rect.place.size.x : left + width;
    rect.alpha = std::fmod(Time::RealNow(), kBlinkPeriod) < kBlinkPeriod / 2 ? 1 : 0;
}

} // namespace ruvo::ui
