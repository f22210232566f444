/*
 * Decides whether a message opens the panel now or is held back. `Do` asks the registered
 * conditions, then either shows the message or keeps it in the one waiting slot; the after-frame
 * step asks them again and empties that slot once none holds. Conditions are only added here, so
 * each must stay callable for as long as this object lives.
 */
#include "game/playerdata/Notification.h"

#include "engine/ui/Text.h"
#include "game/playerdata/CF.h"

namespace ruvo {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kDarkGreen{0, 0.45f, 0, 1};

} // namespace

void Notification::Do(int colorCode, const std::string& text, bool needContact, bool /*needShop*/) {
    Notification* self = ins();
    if (!self) return;
    const Message message{colorCode, text, needContact};
    if (self->MomentUnderWay()) {
        self->waiting_ = message;
        return;
    }
    // A message still held is older than this one, and the next after-frame step would otherwise
    // draw it over the newer.
    self->waiting_.reset();
    self->Show(message);
}

void Notification::Show(const Message& message) {
    shown_ = message;
    const bool failed = message.colorCode == kFailure;
    SetShown(newPanel, true);
    if (ui::Text* label = descriptionTxt) {
        label->text = message.text;
        label->color = failed ? kRed : kDarkGreen;
    }
    SetShown(failureIcon, failed);
    SetShown(successIcon, !failed);
    SetShown(contactButton, message.needContact);
    SetShown(rePurchaseButton, message.needContact);
}

void Notification::Failure(int message) { Do(kFailure, CF::Messages(message)); }

void Notification::Success(int message) { Do(kSuccess, CF::Messages(message)); }

void Notification::Close() { SetShown(newPanel, false); }

bool Notification::Showing() { return ins() && IsShown(ins()->newPanel); }

void Notification::WaitWhile(std::function<bool()> underWay) {
    if (Notification* self = ins()) self->moments_.push_back(std::move(underWay));
}

void Notification::WaitWhileShown(Object& moment) {
    WaitWhile([moment = Ref(moment)] { return IsShown(moment); });
}

bool Notification::Waiting() { return ins() && ins()->waiting_; }

bool Notification::MomentUnderWay() const {
    for (const auto& underWay : moments_) {
        if (underWay()) return true;
    }
    return false;
}

void Notification::OnAfterFrame() {
    if (!MomentUnderWay()) {
        // The slot is emptied as the message is taken, so it is shown once and not again each
        // frame.
        if (waiting_) Show(*std::exchange(waiting_, std::nullopt));
        return;
    }
    // A message told in the frame that began the moment, such as the quest that buying a chest completes, waits too.
    if (IsShown(newPanel)) {
        // A message already waiting was told later than the one in the panel, so it keeps the
        // slot.
        if (!waiting_) waiting_ = shown_;
        Close();
    }
}

} // namespace ruvo
