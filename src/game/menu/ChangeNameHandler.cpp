/*
 * Takes a nickname from the open panel to the player data. `Purchase` and `ReqVideo` both check
 * the length first and meet in `Do`, which closes the panel, stores the name and raises the price
 * of the next change. Until `HasNickname()` holds, the panel offers no way out and the name costs
 * nothing. The video button depends on readiness, nickname and price together, so it is worked out
 * again after a change to them.
 */
#include "game/menu/ChangeNameHandler.h"

#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/menu/Nickname.h"
#include "game/menu/RIH.h"
#include "game/menu/TutorialHandler.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/Notification.h"
#include "game/store/AdiveryHandler.h"

namespace ruvo {
namespace {

// Characters.
constexpr int kShortestName = 4, kLongestName = 14;
/// Gems. A price that is not on the ladder goes straight to its top.
constexpr int kPriceLadder[] = {0, 1, 2, 5, 25, 100, 500};
// On the ladder this lets a video pay in place of 0, 1 or 2 gems, but not of 5.
constexpr int kDearestByVideo = 4;

// 2 gives 5 and 100 gives 500. The loop stops short of the last rung, so `rung[1]` stays inside
// the array, and 500 remains 500.
int NextPrice(int price) {
    const int* top = std::end(kPriceLadder) - 1;
    for (const int* rung = kPriceLadder; rung != top; ++rung) {
        if (*rung == price) return rung[1];
    }
    return *top;
}

// A reference, so that `Do` can raise the price in place in the game data.
int& Price() { return DH::ins()->gameData.ChangeNamePrice; }

} // namespace

void ChangeNameHandler::OpenPanel() {
    if (TutorialHandler::Get(TutorialStep::kTour)) return;
    SetShown(namePanel, true);
    // The first nickname cannot be skipped.
    SetShown(cancelButton, HasNickname());
    SetShown(header, HasNickname());
    InitieButtons(videoReady_);
    if (auto* bar = RIH::ins(); bar && !HasNickname()) bar->Active(false);
    if (nameInput) nameInput->Focus();
}

void ChangeNameHandler::Active(bool open) {
    if (TutorialHandler::Get(TutorialStep::kTour) || (!open && TutorialHandler::Get(TutorialStep::kNickname))) return;
    SetShown(namePanel, open);
    if (open && nameInput) nameInput->Focus();
}

void ChangeNameHandler::CancelButton(bool shown) { SetShown(cancelButton, shown); }

void ChangeNameHandler::InitieButtons(bool ready) {
    videoReady_ = ready;
    SetShown(videoButton, ready && HasNickname() && Price() <= kDearestByVideo);
}

void ChangeNameHandler::IniteName(const std::string& name) { ui::SetText(nameText, name); }

bool ChangeNameHandler::CheckName() const {
    const int length = CharCount(nameInput->Value());
    // Both ends are allowed: 4 and 14 characters pass, 3 and 15 do not.
    const bool fits = length >= kShortestName && length <= kLongestName;
    if (!fits) Notification::Failure(Msg::kBadNameLength);
    return fits;
}

void ChangeNameHandler::Purchase() {
    if (!CheckName()) return;
    // The first name skips the gem check and is free whatever the ladder says.
    if (!HasNickname()) return Do(nameInput->Value(), 0);
    if (DH::ins()->Gem_BudgetChecker(Price(), false)) Do(nameInput->Value(), Price());
}

void ChangeNameHandler::ReqVideo() {
    auto* ads = AdiveryHandler::ins();
    if (!CheckName() || !ads) return;
    // The name is copied when the video is requested, so the one that passed the check is the one
    // stored. A video not watched through changes nothing.
    ads->Rewarded_Show(WhileAlive([this, name = nameInput->Value()](bool watched) {
        if (watched) Do(name, 0);
    }));
}

void ChangeNameHandler::Do(const std::string& name, int price) {
    SetShown(namePanel, false);
    if (!HasNickname()) {
        SetShown(cancelButton, true);
        SetShown(header, true);
        if (auto* bar = RIH::ins()) bar->Active(true);
        MarkNicknameChosen();
    }
    DH& dh = *DH::ins();
    dh.ChangeName(name, price);
    IniteName(name);
    if (auto* tutorial = TutorialHandler::ins(); tutorial && !dh.DoneTutorial()) tutorial->Handler_12_Do();
    // Climbs after free and video changes too: a price of 0 becomes 1.
    Price() = NextPrice(Price());
    ui::SetText(costsText, CF::Comma(Price()));
    // The new price can take the video away, as when 2 becomes 5.
    InitieButtons(videoReady_);
}

} // namespace ruvo
