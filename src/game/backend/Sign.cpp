/*
 * Checks what the player typed, sends it to the server and applies the reply, for signing up and
 * in, recovering an account and saving. Recovery by device takes two steps: its reply leaves an
 * account id in `temp` and opens a panel, from which LoadData sends that id with a password, or
 * CancelLoadData drops it. Replies come later, when the panel may be gone, so the handlers ask
 * `ins()` again before they touch it.
 */
#include "game/backend/Sign.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "game/backend/AccountLoad.h"
#include "game/backend/CheckConnection.h"
#include "game/backend/Forms.h"
#include "game/backend/Replies.h"
#include "game/gameplay/LeaguePanelHandler.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/store/CafePayment.h"
#include "platform/Mail.h"
#include "platform/Settings.h"

namespace ruvo {
namespace {

constexpr int kShortestEmail = 3, kShortestPassword = 5;
constexpr float kSignUpPause = 0.1f; // seconds, for the overlay to appear

// The length is checked only if the format holds, so one bad address fails one check. The caller
// picks the format message, since recovery uses another than the sign-up and sign-in forms.
bool IsGoodEmail(const std::string& email, int badFormat) {
    return Holds(CF::VerifyEmailAddress(email), badFormat) &&
           Holds(CharCount(email) >= kShortestEmail, Msg::kEmailTooShort);
}

bool IsGoodPassword(const std::string& password) {
    return Holds(CharCount(password) >= kShortestPassword, Msg::kPasswordTooShort);
}

// `adopt` is a plain function, so the reply handler keeps nothing of a panel that could be gone by
// then.
void RequestAccount(const Pack_1& request, void (*adopt)(const Response_Pack_3&)) {
    const auto onReply = [adopt](bool err, const std::string& data) {
        if (const auto reply = Consented(AccountLoad::Read(err, data))) adopt(*reply);
    };
    Client::Request(onReply, request.methodName, request, true, true);
}

} // namespace

void Sign::SignUp() {
    if (!IsGoodEmail(SU_Email->Value(), Msg::kBadFormat) || !IsGoodPassword(SU_Password->Value())) return;
    CheckConnection::Loading(true);
    // The values are captured now, so typing during the pause can't change what was checked.
    CallAfter(RealSeconds(kSignUpPause), [email = ToLower(SU_Email->Value()), password = SU_Password->Value()] {
        DH::ins()->SetServerData(email, password);
    });
}

void Sign::SignIn() {
    if (!IsGoodEmail(SI_Email->Value(), Msg::kBadFormat) || !IsGoodPassword(SI_Password->Value())) return;
    const DH& data = *DH::ins();
    // Filled by position, so the values must keep the order of Pack_1's members. The address goes
    // in lower case, as in SignUp, and the password as typed.
    RequestAccount({"LoadDataWithEmailAndPassword", CF::GetDeviceId(), data.serverData.uniqId,
                    data.playerData.profile.nickName, ToLower(SI_Email->Value()), SI_Password->Value()},
                   AccountLoad::Adopt);
}

void Sign::RecoveryAccountWithEmail(const ui::TextField& field) {
    if (!IsGoodEmail(field.Value(), Msg::kBadEmail)) return;
    const Pack_1 request{.methodName = "RecoverDataWithEmail", .email = ToLower(field.Value())};
    AskServer<Response_Pack_4>(request.methodName, request, [](const Response_Pack_4& reply) {
        // A consenting reply may still lack either part, and both are read below.
        if (!Holds(reply.sd && reply.hd, Msg::kSomethingWentWrong)) return;
        Recover(reply.hd->recoveryEmail, reply.hd->recoveryPassword, reply.sd->email, reply.sd->password,
                "Recovery Password");
    });
}

void Sign::Recover(const std::string& owner, const std::string& ownerPass, const std::string& userEmail,
                   const std::string& forgotPass, const std::string& subject) {
    const std::string& pin = platform::GetSettings().mail.passwordPin;
    const auto& salt = DH::ins()->gameData.keySalt;
    const platform::Mail mail{.from = owner,
                              .password = pin + salt[0] + ownerPass + salt[1] + pin,
                              .to = userEmail,
                              .subject = subject,
                              .body = Format("Your Email Is:  {}\nYour Password Is:  {}", userEmail, forgotPass)};
    if (!Holds(platform::SendMail(mail), Msg::kSomethingWentWrong)) return;
    Notification::Success(Msg::kDone);
    // Reached only when sending succeeded, so a failure leaves the button as it was.
    if (ins()) SetUsable(ins()->recovEmail_Btn, false);
}

void Sign::RecoveryAccountWithDevice() {
    // With this flag off and the notice hidden below, declining the found account just closes the
    // panel: CancelLoadData then neither sends the local player nor starts a new one.
    createNewPlayer = false;
    const Pack_1 request{.methodName = "LoadDataWithDevice", .deviceId = CF::GetDeviceId()};
    AskServer<Response_Pack_1>(request.methodName, request, [](const Response_Pack_1& reply) {
        if (!ins()) return;
        ins()->temp = reply.uniqId;
        ins()->LoadDataPanel(true, false);
    });
}

void Sign::LoadData(const ui::TextField& field) {
    if (!IsGoodPassword(field.Value())) return;
    RequestAccount({.methodName = "LoadNewPlayerDataWithPassword",
                    .deviceId = CF::GetDeviceId(),
                    .uniqId = temp,
                    .password = field.Value()},
                   AccountLoad::AdoptAsNewPlayer);
}

void Sign::CancelLoadData() {
    temp.clear();
    // Read before LoadDataPanel hides the notice, or the local player would never be sent.
    const bool keepsLocalPlayer = noticeTextObject && noticeTextObject->ActiveSelf();
    LoadDataPanel(false, false);
    if (keepsLocalPlayer) {
        SendAsNewAccount();
    } else if (createNewPlayer) {
        DH::ins()->CreateNewPlayerData(true);
    }
}

// The request sets only the device in `sd`. The record in the reply replaces the local one whole,
// before SynceData runs.
void Sign::SendAsNewAccount() {
    Pack_2 request{.methodName = "SendData", .pd = DH::ins()->playerData, .overAccount = true};
    request.sd.deviceId = CF::GetDeviceId();
    const auto onReply = [](bool err, const std::string& data) {
        const auto reply = err ? std::nullopt : Consented(FromJson<Response_Pack_2>(data));
        if (!reply || !Holds(reply->sd.has_value(), Msg::kSomethingWentWrong)) return;
        DH::ins()->serverData = *reply->sd;
        DH::ins()->SynceData();
        if (auto* league = LeaguePanelHandler::ins()) league->Switch(true);
    };
    Client::Request(onReply, request.methodName, request, true, true);
}

void Sign::AccountData_Signup() {
    const Pack_12 request{"SaveAccountData", CF::GetDeviceId(), DH::ins()->serverData.uniqId, AD_name->Value(),
                          AD_mobileNumber->Value()};
    if (!Holds(!request.realName.empty() && IsPhoneNumber(request.phoneNumber), Msg::kBadFormat)) return;
    // The captured request fills the form with what was sent, whatever the fields hold by then.
    AskServer<Response_Pack_1>(request.methodName, request, [request](const Response_Pack_1& reply) {
        if (ins()) ins()->InitializeAccountData(request.realName, request.phoneNumber);
        Notification::Success(reply.msg);
    });
}

// The market and version are written into the shared server data itself, so they stay there after
// the request.
void Sign::SendPlayerData(bool tellSuccess) {
    DH& data = *DH::ins();
    data.serverData.marketName = CafePayment::GetMarketName();
    data.serverData.currentVersion = CF::GetGameVersion();
    const auto onReply = [tellSuccess](bool err, const std::string& text) {
        const auto reply = err ? std::nullopt : Consented(FromJson<Response_Pack_1>(text));
        if (!reply) return;
        if (ins()) SetUsable(ins()->saveData_Btn, false);
        if (tellSuccess) Notification::Success(reply->msg);
    };
    const Pack_2 request{.methodName = "SendPlayerData", .pd = data.playerData, .sd = data.serverData};
    Client::Request(onReply, request.methodName, request, true, true);
}

void Sign::AutoSavePlayerData() {
    if (DH::ins()->playerData.profile.email.empty()) return;
    SavePlayerData();
    // Usable while the request is under way. A consenting reply locks it in SendPlayerData; after
    // a failure it stays open for a save by hand.
    SetUsable(saveData_Btn, true);
}

} // namespace ruvo
