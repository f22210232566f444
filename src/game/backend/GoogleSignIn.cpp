/*
 * Links the player to a Google Play games account, or offers to replace the player with the
 * account already tied to it. A sign-in leads to OnSignedIn, which asks the server only if the
 * user differs from the one in the profile. OnLinkReply then stores the link, refuses it, or keeps
 * the offered account in `response` until the player confirms in InitializeGamedata.
 * GooglePlayConnectStuff is the common end of the successful paths and the place where `connected`
 * becomes true.
 */
#include "game/backend/GoogleSignIn.h"

#include "engine/ui/Image.h"
#include "game/backend/AccountLoad.h"
#include "game/backend/CheckConnection.h"
#include "game/backend/Forms.h"
#include "game/backend/Sign.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/Client.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/LH.h"
#include "game/store/CafePayment.h"

namespace ruvo {

using platform::GameServices;

void GoogleSignIn::Initialize() {
    // In other editions this does nothing and `initialized` stays false.
    if (initialized || !CafePayment::IsGooglePlay()) return;
    GameServices::Get().Activate();
    initialized = true;
}

void GoogleSignIn::SignIn() {
    Initialize();
    // The same call works as a switch: when connected, it signs out instead.
    if (connected) return SignOut();
    CheckConnection::Loading(true);
    GameServices::Get().SignIn(WhileAlive([this](platform::SignInStatus status) { OnSignedIn(status); }));
}

void GoogleSignIn::GoogleSign() {
    // Unlike SignIn, this never signs out, so Configuration can call it with each reply.
    if (!connected) SignIn();
}

void GoogleSignIn::OnSignedIn(platform::SignInStatus status) {
    if (status != platform::SignInStatus::Success) {
        Notification::Do(Notification::kFailure, "Sign in error: " + platform::NameOf(status));
        return CheckConnection::Loading(false);
    }
    const std::string user = GameServices::Get().UserId();
    if (user != DH::ins()->playerData.profile.googleId) return LoadData(user);
    Notification::Success(Msg::kGameServicesLinked);
    GooglePlayConnectStuff();
}

void GoogleSignIn::SignOut() {
    GameServices::Get().SignOut();
    connected = false;
    // Drops an offer that was not confirmed; ShowStatus hides its panel.
    response.reset();
    Notification::Do(Notification::kSuccess, "Signed out successfully");
    ShowStatus();
}

void GoogleSignIn::LoadData(const std::string& id) {
    const Pack_1 request{.methodName = "LoadDataWithGoogleServiceRequest",
                         .deviceId = CF::GetDeviceId(),
                         .uniqId = DH::ins()->serverData.uniqId,
                         .googleId = id};
    const auto onReply = [this](bool err, const std::string& data) {
        // Only an offer must hold a whole account; a link just names the user.
        const auto reply = Client::Reply<Response_Pack_3>(err, data);
        // An offer that Read finds incomplete becomes an empty reply, which OnLinkReply treats as
        // a failure, so part of an account cannot be adopted.
        OnLinkReply(reply && reply->msg == Msg::kConfirmAccountSync ? AccountLoad::Read(err, data) : reply);
    };
    Client::Request(WhileAlive(onReply), request.methodName, request, true, true);
}

void GoogleSignIn::OnLinkReply(std::optional<Response_Pack_3> reply) {
    // The code below reads `sd` and `pd` of a consenting reply unchecked. One lacking either ends
    // in the general error, while a refusal is kept for its own message.
    if (reply && reply->con && !(reply->sd && reply->pd)) reply.reset();
    if (!reply || !reply->con || (reply->msg != Msg::kGameServicesLinked && reply->msg != Msg::kConfirmAccountSync)) {
        SignOut(); // first, so that its own message does not cover the error
        return Notification::Failure(reply ? reply->msg : Msg::kSomethingWentWrong);
    }
    DH& data = *DH::ins();
    if (reply->msg == Msg::kGameServicesLinked) {
        data.serverData.googleId = reply->sd->googleId;
        data.playerData.profile.googleId = reply->pd->profile.googleId;
        data.Save();
    } else if (reply->pd->profile.googleId != data.playerData.profile.googleId) {
        // The offered account belongs to another Google user than the profile names, so nothing is
        // replaced yet. If the ids were equal, there would be nothing to choose and the link would
        // simply be confirmed.
        response = reply;
        return SetShown(foundAccountPanel, true);
    }
    Notification::Success(Msg::kGameServicesLinked);
    GooglePlayConnectStuff();
}

void GoogleSignIn::InitializeGamedata() {
    if (!response) return;
    // Case does not matter for the English word, so "confirm" passes; the Persian one must match
    // exactly.
    if (ToUpper(inputField->Value()) != "CONFIRM" && inputField->Value() != "تایید") {
        return Notification::Do(Notification::kFailure, LH::DC("Please type CONFIRM", "لطفا (تایید) را وارد کنید"));
    }
    // The offer is taken out of `response` before it is adopted, so a second press finds nothing
    // and returns above.
    AccountLoad::AdoptAsNewPlayer(*std::exchange(response, std::nullopt));
    GooglePlayConnectStuff();
}

void GoogleSignIn::GooglePlayConnectStuff() {
    connected = true;
    ShowStatus();
    CheckConnection::Loading(false);
    if (auto* account = Sign::ins()) account->SavePlayerData();
}

void GoogleSignIn::ShowStatus() {
    constexpr Color kLinked{0.445f, 0.622f, 0.052f}, kSignedOut{0.65f, 0.062f, 0.055f};
    ui::SetText(status_txt, connected ? "CONNECTED" : "TAP TO SING IN");
    if (bg_img) bg_img->color = connected ? kLinked : kSignedOut;
    // Hidden whatever the state, since both signing out and connecting settle an open offer.
    SetShown(foundAccountPanel, false);
}

} // namespace ruvo
