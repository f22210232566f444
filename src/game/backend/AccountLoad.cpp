#include "game/backend/AccountLoad.h"

#include "game/backend/CheckConnection.h"
#include "game/backend/Replies.h"
#include "game/backend/Sign.h"
#include "game/menu/RIH.h"
#include "game/menu/TutorialHandler.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/store/ChestsHandler.h"
#include "platform/Prefs.h"

namespace ruvo::AccountLoad {

std::optional<Response_Pack_3> Read(bool err, const std::string& data) {
    const auto reply = Client::Reply<Response_Pack_3>(err, data);
    if (!reply || !reply->con) return reply;
    // The record pads a short list of cars, so they are counted in the text.
    const JsonValue document = *JsonValue::Parse(data);
    const JsonValue* cars = document.Find("pd.cars");
    const bool whole = reply->sd && !reply->sd->uniqId.empty() && cars && cars->Items().size() >= kCarCount;
    return whole ? reply : std::nullopt;
}

void Adopt(const Response_Pack_3& reply) {
    DH& data = *DH::ins();
    const ServerData& account = *reply.sd;
    data.serverData = account;
    data.playerData = *reply.pd;
    // Before the push, whose screens ask whether the tutorial is over.
    data.playerData.doneTutorial = true;
    platform::Prefs::SetString(kTutorialStepKey, TutorialStep::kFinished);
    data.InitializeData(false);
    data.SynceData();
    if (auto* panel = Sign::ins()) {
        // An account that was only ever linked has no e-mail, and must still be able to sign up.
        panel->InitializeSignUp();
        panel->InitializeAccountData(account.realName, account.phoneNumber);
    }
    if (auto* chests = ChestsHandler::ins()) chests->Initialize();
    Notification::Success(reply.msg);
    if (auto* monitor = CheckConnection::ins()) {
        monitor->gotData = false;
        monitor->FastCheckInternet([](bool, bool) {}, true);
    }
}

void AdoptAsNewPlayer(const Response_Pack_3& reply) {
    Adopt(reply);
    if (auto* panel = Sign::ins()) panel->LoadDataPanel(false, false);
    if (auto* topBar = RIH::ins()) topBar->Active(true);
    platform::Prefs::SetInt("NewPlayer", 1);
}

} // namespace ruvo::AccountLoad
