#pragma once

#include <string>
#include <vector>

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

class ShowHidePass;

/// The account panel of the settings: signing up and in, recovery, the player's details and saving on the server. It
/// also owns the offer to load the account that the server found for this device. SU, SI, FG and AD are its four
/// forms: sign up, sign in, forgotten password and account data.
class Sign : public Manager<Sign> {
public:
    static constexpr int kNoPanel = 4;

    std::string temp; ///< the id of the account found for this device, waiting for its password
    Ref<ui::TextField> SU_Email, SU_Password, SI_Email, SI_Password, FG_Email, AD_name, AD_mobileNumber;
    Ref<ui::Button> signUp_Btn, SignIn_Btn, recovEmail_Btn, recovDevice_Btn, saveData_Btn, accountData_btn;
    Ref<ui::Text> acountId_Txt;
    Ref<Object> disconnectPanel;       ///< covers the save button while offline
    Ref<Object> inActiveSaveDataPanel; ///< covers it until there is an e-mail
    Ref<Object> loadNewPlayerDataPanel;
    Ref<Object> noticeTextObject; ///< while it shows, declining sends the local player as a new account
    std::vector<Ref<Object>> panels;
    std::vector<Ref<Animator>> anim;
    std::vector<Ref<ShowHidePass>> s_h_buttons;
    int lastId = 0;
    bool createNewPlayer = false; ///< declining the found account starts a new player

    // The buttons (Sign.cpp)

    void SignUp();
    void SignIn();
    void RecoveryAccountWithEmail(const ui::TextField& field);
    void RecoveryAccountWithDevice();
    void LoadData(const ui::TextField& field);
    void CancelLoadData();
    void AccountData_Signup();
    void SavePlayerData() { SendPlayerData(true); }
    /// A refusal is always told; success only when asked, since it would replace the message that is showing.
    static void SendPlayerData(bool tellSuccess);
    void AutoSavePlayerData();
    void OnQuit() override { AutoSavePlayerData(); }

    // The forms (Sign_Forms.cpp)

    /// From the server's account.
    void InitializeSignUp();
    void InitializeSignUp(const std::string& accountId);
    /// Fills the forms and locks them.
    void InitializeSignUp(const std::string& email, const std::string& password, const std::string& accountId);
    void InitializeAccountData(const std::string& name, const std::string& number);
    void LoadDataPanel(bool show, bool notice);
    void SaveDataButtonHandler(bool connected);
    void ChangePanel(int id);
    /// Shows the last one again.
    void ChangePanel() { ChangePanel(std::exchange(lastId, kNoPanel)); }

private:
    static void Recover(const std::string& owner, const std::string& ownerPass, const std::string& userEmail,
                        const std::string& forgotPass, const std::string& subject);
    static void SendAsNewAccount();
};

} // namespace ruvo
