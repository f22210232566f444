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
    const bool failed = colorCode == kFailure;
    SetShown(self->newPanel, true);
    if (ui::Text* label = self->descriptionTxt) {
        label->text = text;
        label->color = failed ? kRed : kDarkGreen;
    }
    SetShown(self->failureIcon, failed);
    SetShown(self->successIcon, !failed);
    SetShown(self->contactButton, needContact);
    SetShown(self->rePurchaseButton, needContact);
}

void Notification::Failure(int message) { Do(kFailure, CF::Messages(message)); }

void Notification::Success(int message) { Do(kSuccess, CF::Messages(message)); }

void Notification::Close() { SetShown(newPanel, false); }

bool Notification::Showing() { return ins() && IsShown(ins()->newPanel); }

} // namespace ruvo
