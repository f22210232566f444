/*
 * Creates the player's account and ties it to the server's record. NewPlayer checks the
 * connection, LookUpDeviceAccount asks whether the device already has an account, and
 * CreateNewPlayerData builds a fresh player when there is none or no answer. With a connection,
 * the new player is sent before InitializeData starts it; without one, it starts at once.
 */
#include "game/backend/CheckConnection.h"
#include "game/backend/Sign.h"
#include "game/menu/customize/ColorHandler.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/Client.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/NewPlayer.h"
#include "game/playerdata/Notification.h"
#include "platform/Settings.h"

namespace ruvo {

void DH::NewPlayer() {
    firstTime = true;
    CheckConnection::Loading(true);
    if (auto* sign = Sign::ins()) sign->createNewPlayer = true;

    auto* connection = CheckConnection::ins();
    if (!connection) return CreateNewPlayerData(false);
    auto onChecked = [this](bool /*loaded*/, bool reached) {
        reached ? LookUpDeviceAccount() : CreateNewPlayerData(false);
    };
    connection->FastCheckInternet(WhileAlive(onChecked), true);
}

void DH::LookUpDeviceAccount() {
    auto onReply = [this](bool err, const std::string& data) {
        // A failed request means an offline start; a reply that is unreadable or reports no
        // account still counts as online, so the new player is sent to the server.
        if (err) return CreateNewPlayerData(false);
        const auto reply = Client::Reply<Response_Pack_1>(err, data);
        Sign* sign = Sign::ins();
        if (!reply || !reply->con || !sign) return CreateNewPlayerData(true);
        // The device has an account: no player is created here, and the id that was found waits in
        // `temp`.
        sign->LoadDataPanel(true, false);
        sign->temp = reply->uniqId;
    };
    const Pack_1 pack{.methodName = "InitializeData", .deviceId = CF::GetDeviceId()};
    Client::Request(WhileAlive(onReply), pack.methodName, pack, true, false);
}

void DH::CreateNewPlayerData(bool isOnline) {
    // Creation replaces `playerData` whole, so a late call must not touch a player already marked
    // as created.
    if (playerData.accountCreated) return;
    CheckConnection::Loading(true);
    playerData = MakeNewPlayer(gameData, CF::GetCurTime());
    if (auto* colors = ColorHandler::ins()) colors->InitializeBodyImageColor();
    if (isOnline) {
        SendNewPlayerDataToTheServer(true);
    } else {
        InitializeData(false);
    }
}

void DH::SendNewPlayerDataToTheServer(bool needToInitialize) {
    // One send at a time: the flag is set here and cleared in the reply, whether or not the send
    // succeeded.
    if (std::exchange(OnProccessForSendingNewPlayerData, true)) return;

    Pack_2 pack{.methodName = "SendData", .pd = playerData, .overAccount = true};
    pack.sd.deviceId = CF::GetDeviceId();
    pack.sd.joinTime = pack.sd.lastSeen = CF::GetCurTime();
    pack.sd.marketName = platform::GetSettings().MarketName();
    pack.sd.currentVersion = CF::GetGameVersion();

    auto onReply = [this, needToInitialize](bool err, const std::string& data) {
        const auto reply = Client::Reply<Response_Pack_2>(err, data);
        if (reply && reply->con && reply->sd) {
            serverData = *reply->sd;
            SynceData();
        }
        // Runs after a failed or refused send too, so the new player can start without the server;
        // after a good one, the ids have already been copied.
        if (needToInitialize) InitializeData(true);
        OnProccessForSendingNewPlayerData = false;
    };
    Client::Request(WhileAlive(onReply), pack.methodName, pack, false, false);
}

void DH::SetServerData(const std::string& email, const std::string& password) {
    // The pack below copies `serverData`, so the credentials go in first; the profile receives
    // them only once the server has confirmed.
    serverData.email = email;
    serverData.password = password;

    auto onReply = [this, email, password](bool err, const std::string& data) {
        const auto reply = Client::Reply<Response_Pack_2>(err, data);
        if (!reply || !reply->con) {
            serverData.email.clear();
            serverData.password.clear();
            return Notification::Failure(reply ? reply->msg : Msg::kSomethingWentWrong);
        }
        playerData.profile.email = serverData.email = email;
        playerData.profile.password = serverData.password = password;
        Save();
        Notification::Success(reply->msg);
        if (auto* sign = Sign::ins()) sign->InitializeSignUp();
    };
    const Pack_2 pack{.methodName = "SendData", .pd = playerData, .sd = serverData};
    Client::Request(WhileAlive(onReply), pack.methodName, pack, true, true);
}

void DH::SynceData() {
    playerData.uniqId = serverData.uniqId;
    playerData.deviceId = serverData.deviceId;
    playerData.profile.email = serverData.email;
    playerData.profile.password = serverData.password;
    playerData.isSynced = true;
    Save();
}

// Changes memory only; the values reach the file with a later Save.
void DH::SetAccountData(const std::string& name, const std::string& phone) {
    playerData.profile.realName = name;
    playerData.profile.phoneNumber = phone;
}

} // namespace ruvo
