#pragma once

#include <string>

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// The invitation panel. An account's id is its invitation code, and a friend's code can be entered once.
class Referral : public Manager<Referral> {
public:
    Ref<ui::TextField> invetedIF; ///< the inviter's code
    Ref<ui::Text> yourCode_txt, number_txt;
    Ref<ui::Button> invetedBtn;
    std::string code; ///< the player's own

    void Initialize(const std::string& inveted, const std::string& yourCode, int number);
    void YourCodeInit(const std::string& yourCode);
    void CheckCode();
    void ShareYourcode();
    /// The panel looks the same offline.
    void DisconnectPanel(bool /*connected*/) {}

private:
    void ShowInviter(const std::string& inveted);
};

/// Shares a text with the download link and the player's code, one share at a time.
class ShareButton : public Manager<ShareButton> {
public:
    bool isFocus = true;
    bool isProcessing = false;

    void ShareText(const std::string& title, const std::string& msg);
    void OnFocus(bool focused) override { isFocus = focused; }

private:
    Routine WaitForReturn();
};

} // namespace ruvo
