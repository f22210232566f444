/*
 * Brings the account panel in line with what is known of the player: a known account fills and
 * locks the forms, and an account without an e-mail only shows its id. It also switches between
 * the panels, with `lastId` as the one that is open.
 */
#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/core/ObjectList.h"
#include "engine/ui/Animator.h"
#include "game/backend/CheckConnection.h"
#include "game/backend/Forms.h"
#include "game/backend/ShowHidePass.h"
#include "game/backend/Sign.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"

namespace ruvo {

void Sign::InitializeSignUp() {
    const ServerData& account = DH::ins()->serverData;
    if (account.email.empty()) return InitializeSignUp(account.uniqId);
    InitializeSignUp(account.email, account.password, account.uniqId);
    InitializeAccountData(account.realName, account.phoneNumber);
}

void Sign::InitializeSignUp(const std::string& accountId) {
    if (!accountId.empty())
        ui::SetText(acountId_Txt, Format("ACCOUNT ID:<color=grey> #{}</color>", CF::Dash(accountId)));
}

void Sign::InitializeSignUp(const std::string& email, const std::string& password, const std::string& accountId) {
    for (ui::TextField* field : {SU_Email, SI_Email, FG_Email}) FillField(field, email);
    for (ui::TextField* field : {SU_Password, SI_Password}) FillField(field, password);
    for (ui::Button* button : {signUp_Btn, SignIn_Btn, recovEmail_Btn, recovDevice_Btn}) SetUsable(button, false);
    for (ShowHidePass* eye : s_h_buttons) eye->DeactiveButton(false);
    InitializeSignUp(accountId);
    SetUsable(saveData_Btn, true);
    SetShown(inActiveSaveDataPanel, false);
    // Counterpart of Loading(true) in SignUp, which doesn't lower the overlay itself.
    CheckConnection::Loading(false);
}

void Sign::InitializeAccountData(const std::string& name, const std::string& number) {
    FillField(AD_name, name, name.empty());
    FillField(AD_mobileNumber, number, name.empty());
    SetUsable(accountData_btn, name.empty() || number.empty());
}

void Sign::LoadDataPanel(bool show, bool notice) {
    SetShown(noticeTextObject, notice);
    SetShown(loadNewPlayerDataPanel, show);
}

void Sign::SaveDataButtonHandler(bool connected) { SetShown(disconnectPanel, !connected); }

void Sign::ChangePanel(int id) {
    // Choosing the open panel again does nothing. The overload without an id gets past this by
    // setting `lastId` to kNoPanel first: with panel 2 open, the exchange here returns 4, which
    // differs from 2, so panel 2 is shown again.
    if (std::exchange(lastId, id) == id) return;
    ShowOnly(panels, id);
    for (int i = 0; i < Count(anim); ++i) {
        if (anim[i]->ActiveAndEnabled()) anim[i]->Play(i == id ? "1" : "2");
    }
}

} // namespace ruvo
