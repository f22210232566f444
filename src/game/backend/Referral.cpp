/*
 * Fills the invitation panel, checks a friend's code with the server and shares the player's own.
 * Initialize shows what is already known, and CheckCode sends an entered code and records the
 * accepted one in the local account. ShareYourcode hands the text to ShareButton, which adds the
 * link and the code that YourCodeInit stored. isProcessing blocks further shares until
 * WaitForReturn clears it.
 */
#include "game/backend/Referral.h"

#include "engine/core/Format.h"
#include "game/backend/CheckConnection.h"
#include "game/backend/Forms.h"
#include "game/backend/GH.h"
#include "game/backend/Replies.h"
#include "game/backend/VersionController.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/LH.h"
#include "platform/Desktop.h"

namespace ruvo {

// An empty `inveted` leaves the field and its button as they are, so a code can still be entered.
void Referral::Initialize(const std::string& inveted, const std::string& yourCode, int number) {
    if (!inveted.empty()) ShowInviter(inveted);
    YourCodeInit(yourCode);
    ui::SetText(number_txt, LH::DC("NUMBER OF YOUR FRIEND(S):<size=40><color=black>  ",
                                   "تعداد دوستان شما:  <size=40><color=black>") +
                                Format("{}/10", number));
}

void Referral::YourCodeInit(const std::string& yourCode) {
    code = yourCode; // or a share before the server has answered would go out without it
    ui::SetText(yourCode_txt, yourCode);
}

// Serves both a known inviter and a code just accepted; disabling the button keeps a second one
// from being sent.
void Referral::ShowInviter(const std::string& inveted) {
    FillField(invetedIF, inveted);
    SetUsable(invetedBtn, false);
}

void Referral::CheckCode() {
    constexpr int kCodeLength = 10;
    const Pack_11 request{"CheckReferralCode", CF::GetDeviceId(), DH::ins()->serverData.uniqId, invetedIF->Value()};
    // The checks stop at the first that fails, so nothing is sent without data, with fewer than 10
    // characters, or with the player's own id, which is their code.
    if (!CheckConnection::RequireData() || !Holds(CharCount(request.value) >= kCodeLength, Msg::kBadFormat) ||
        !Holds(request.value != request.uniqId, Msg::kBadInviteCode)) {
        return;
    }
    // Keeps the code as it was sent, because the field may have changed by the time the reply
    // comes. The panel may be gone too, so the account is updated first and the panel only if it
    // exists.
    const auto onAccepted = [entered = request.value](const Response_Pack_11& reply) {
        ServerData& account = DH::ins()->serverData;
        account.referral.invitedCode = entered;
        account.gift = reply.gift;
        if (ins()) ins()->ShowInviter(entered);
        if (auto* gifts = GH::ins()) gifts->Check(reply.gift);
        Notification::Success(Msg::kInviteAccepted);
    };
    AskServer<Response_Pack_11>(request.methodName, request, onAccepted, false);
}

void Referral::ShareYourcode() {
    if (!ShareButton::ins()) return;
    ShareButton::ins()->ShareText(LH::DC("The best racing game ever Ruvo", "بازی جذاب ماشینی Ruvo"),
                                  LH::DC("Here is my invetation code to get 10 free Gold",
                                         "از کد دعوت من استفاده کن تا 10 شمش طلای رایگان بگیری"));
}

void ShareButton::ShareText(const std::string& title, const std::string& msg) {
    // Tests and sets the flag in one step: the first call finds false and goes on, and later ones
    // leave until it is cleared.
    if (std::exchange(isProcessing, true)) return;
    // The text has five lines: title, link label, link, message and code. A missing manager leaves
    // its line empty.
    platform::ShareText(Format("{}\n{}\n{}\n{}\n{}", title, LH::DC("Here is the download link :", "لینک دانلود بازی :"),
                               VersionController::ins() ? VersionController::ins()->URL : "", msg,
                               Referral::ins() ? Referral::ins()->code : ""));
    Notification::Do(Notification::kSuccess,
                     LH::DC("Your invitation is on the clipboard: paste it to a friend",
                            "دعوت‌نامه کپی شد؛ آن را برای دوستت بفرست"));
    StartRoutine(WaitForReturn());
}

// Waits a frame before the first test, because the focus may not have left yet when the share
// begins. If it never leaves, the next share is possible after that one frame.
Routine ShareButton::WaitForReturn() {
    do {
        co_await NextFrame();
    } while (!isFocus);
    isProcessing = false;
}

} // namespace ruvo
