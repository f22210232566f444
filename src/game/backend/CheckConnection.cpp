/*
 * Probes the server in a loop that renews itself, loads the configuration while the menu has none,
 * and passes the online state on to the screens. A fetch can start from the timed probe or from
 * FastCheckInternet, and both can be under way at once. They share gotData: the first usable reply
 * sets it, and a later one finds it set and applies nothing. An answering server is not enough to
 * be online, since isConnected turns true only with the configuration loaded.
 */
#include "game/backend/CheckConnection.h"

#include "engine/core/Object.h"
#include "game/backend/Configuration.h"
#include "game/backend/Referral.h"
#include "game/backend/Sign.h"
#include "game/backend/WG.h"
#include "game/gameplay/DisconnectHandler.h"
#include "game/gameplay/FreeRideHandler.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LeaguePanelHandler.h"
#include "game/gameplay/VersusPanelHandler.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/Client.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/Notification.h"
#include "game/store/AdiveryHandler.h"
#include "game/store/CafePayment.h"
#include "game/store/Inventory.h"
#include "platform/Http.h"
#include "platform/Network.h"

namespace ruvo {
namespace {

constexpr float kFastCheckLimit = 7; // seconds

// Tells the screens in the order they are listed and skips those without an instance.
template <class... Screens>
void SetConnected(bool connected) {
    ((Screens::ins() ? Screens::ins()->DisconnectPanel(connected) : void()), ...);
}

} // namespace

bool CheckConnection::RequireData() {
    const bool loaded = ins() && ins()->gotData;
    if (!loaded) ShowConnectionMessage();
    return loaded;
}

void CheckConnection::ShowConnectionMessage() {
    if (ins() && ins()->Connecting()) return Notification::Failure(Msg::kConnecting);
    // Without a monitor in the scene this falls back to the message about a missing network.
    Notification::Failure(ins() && ins()->IsHttpError() ? Msg::kMaintenance : Msg::kNoInternet);
}

void CheckConnection::Loading(bool on) {
    if (ins()) SetShown(ins()->loadingPanel, on);
}

void CheckConnection::OnStart() {
    if (!isStart) return;
    DH::ins()->GetPlayersName([](bool, int) {});
    CheckInternetConnection();
}

void CheckConnection::CheckInternetConnection() {
    // The wait starts when a probe has ended, so probes do not overlap: with a delay of 5 and an
    // answer after 3 s, they start 8 s apart. It does not wait for LoadData, so a slow
    // configuration may be asked for again by the next probe.
    const auto again = [this] { CallAfter(RealSeconds(delay), [this] { CheckInternetConnection(); }); };
    if (!platform::NetworkReachable()) {
        cet = ConnectionErrorType::IsNetwork;
        Report(false);
        return again();
    }
    Ping(platform::Http::kDefaultTimeout, [this, again](bool answered) {
        if (answered) {
            ProbeAnswered();
        } else {
            Report(false);
        }
        again();
    });
}

void CheckConnection::ProbeAnswered() {
    if (!ShouldLoadData()) {
        DH& data = *DH::ins();
        // In the menu without data, ShouldLoadData can only have refused because the player is not
        // synced. An account made on this device is therefore sent to the server first; once
        // isSynced is set, a later probe loads the configuration.
        if (!gotData && GameManager::IsMenu() && data.playerData.accountCreated)
            data.SendNewPlayerDataToTheServer(false);
        return Report(gotData);
    }
    LoadData([this](bool, const Response_Pack_2* reply) {
        if (gotData) return; // an earlier reply got there first
        if (!reply) return Report(false);
        // Checked before anything is applied. gotData stays false and nothing is reported, so
        // later probes ask again.
        if (Configuration::Kills(*reply)) {
            DH::ins()->gameData = {};
            return;
        }
        Configuration::ApplyAccount(*reply);
        Configuration::ApplyServices(*reply);
        gotData = true;
        Report(true);
    });
}

// A check on demand, beside the timed loop and without renewing itself. In its branches
// `completion` runs before isConnected is updated, so a caller that reads isConnected inside it
// still sees the previous state and should go by the two arguments.
void CheckConnection::FastCheckInternet(Completion completion, bool needTimeOut) {
    if (!isStart) return;
    if (!platform::NetworkReachable()) {
        cet = ConnectionErrorType::IsNetwork;
        completion(false, false);
        isConnected = false;
        return;
    }
    Ping(needTimeOut ? kFastCheckLimit : platform::Http::kDefaultTimeout, [this, completion](bool answered) {
        if (answered && ShouldLoadData()) {
            const auto loaded = [this, completion](bool failed, const Response_Pack_2* reply) {
                FastCheckLoaded(completion, failed, reply);
            };
            // A stale reply is turned into "reachable, but not ready", so the caller still gets
            // its completion. The timed probe passes no such handler and lets a stale reply drop.
            LoadData(loaded, [loaded] { loaded(false, nullptr); });
        } else {
            const bool ready = answered && gotData;
            completion(ready, answered);
            isConnected = ready;
        }
        Announce(false);
    });
}

void CheckConnection::FastCheckLoaded(const Completion& completion, bool failed, const Response_Pack_2* reply) {
    if (gotData) return completion(true, true); // an earlier reply got there first
    if (!reply) {
        completion(false, true);
        // An unusable or stale reply without a transport error leaves isConnected as it was.
        if (failed) isConnected = false;
        return;
    }
    Configuration::ApplyAccount(*reply);
    gotData = true;
    // The caller is told between the two halves: the account's records are in place, while prices
    // and notices follow in ApplyServices.
    completion(true, true);
    isConnected = true;
    Configuration::ApplyServices(*reply);
}

bool CheckConnection::ShouldLoadData() const {
    return !gotData && GameManager::IsMenu() && DH::ins()->playerData.isSynced;
}

void CheckConnection::Ping(float timeout, std::function<void(bool)> completion) {
    const auto onEnd = [this, completion](const platform::Http::Response& response) {
        // Written on failure alone, so after a success cet still names the last kind of failure.
        if (!response.Ok()) cet = ConnectionErrorType::IsHttp;
        completion(response.Ok());
    };
    platform::Http::Get(Client::Address(), WhileAlive(onEnd), timeout);
}

// The account's id is kept with the request and compared when the reply comes. Without that, a
// reply asked for before AccountLoad::Adopt could put the former account's records over the
// adopted ones.
void CheckConnection::LoadData(ConfigurationHandler handler, std::function<void()> whenStale) {
    const Pack_1 request{.methodName = "LoadData", .deviceId = CF::GetDeviceId(), .uniqId = DH::ins()->GetAccountId()};
    const auto onReply = [handler, whenStale, account = request.uniqId](bool err, const std::string& data) {
        // Meant for the account that was there before a sign-in: it says nothing about the present one.
        if (account != DH::ins()->GetAccountId()) return whenStale ? whenStale() : void();
        const auto reply = Client::Reply<Response_Pack_2>(err, data);
        // ApplyAccount and ApplyServices read `sd` and `host` unchecked, so a reply lacking either
        // is passed on as null. The pointer is into a local, valid only while the handler runs.
        const bool usable = reply && reply->con && reply->sd && reply->host;
        handler(err, usable ? &*reply : nullptr);
    };
    Client::Request(WhileAlive(onReply), request.methodName, request, false, false);
}

void CheckConnection::Report(bool online) {
    isConnected = online;
    Announce(true);
}

void CheckConnection::Announce(bool toFreeRide) const {
    if (CF::SceneIndex(kMenuScene)) {
        if (Sign::ins()) Sign::ins()->SaveDataButtonHandler(isConnected);
        SetConnected<LeaguePanelHandler, VersusPanelHandler, Inventory, Referral, WG_OpenPanel>(isConnected);
        // Free ride hears of the state from the timed probe's Report, not from a check on demand.
        if (toFreeRide) SetConnected<FreeRideHandler>(isConnected);
    } else if (GameManager::OnlineMode() && DisconnectHandler::ins()) {
        DisconnectHandler::ins()->Do(isConnected);
    }
}

void CheckConnection::OnPause(bool paused) {
    const bool ownScreenInFront =
        AdiveryHandler::OnAdiveryStuff() || (CafePayment::ins() && CafePayment::ins()->onCafeStuff);
    // An advert or a purchase screen also pauses the game; that must not count as the player
    // leaving, which would cut the connection.
    if (!paused || ownScreenInFront) return;
    if (GameManager::IsMenu()) {
        if (LeaguePanelHandler::ins()) LeaguePanelHandler::ins()->Disconnect();
        if (VersusPanelHandler::ins()) VersusPanelHandler::ins()->Disconnect();
    } else if (GameManager::OnlineMode() && DisconnectHandler::ins()) {
        DisconnectHandler::ins()->LostConnection();
    }
}

} // namespace ruvo
