/*
 * Creates, loads and changes accounts by direct lookups and writes, with DH holding the local
 * copy. The entry points pass Ready first, because Find and Perform use db_ without a check.
 * SendData leads through SendDelay to an update or to CreateAccount, and either may go on to
 * SendPlayerData; the two operations that load an account end in Adopt. A write may be retried for
 * seconds, so the routines take their arguments by value.
 */
#include "engine/core/Format.h"
#include "game/backend/CheckConnection.h"
#include "game/backend/Mongo.h"
#include "game/backend/Replies.h"
#include "game/backend/Sign.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"

namespace ruvo {
namespace {

void ShowProgress(const char* text) { Notification::Do(Notification::kSuccess, text); }
// For writes started on the side, whose outcome nobody waits for.
void Ignore(bool, int) {}

// Both records are replaced before DH processes them, so InitializeData and SynceData work on the
// new account. The sign panel may not exist, hence the check.
void Adopt(const ServerData& account, const PlayerData& player) {
    DH& data = *DH::ins();
    data.serverData = account;
    data.playerData = player;
    data.InitializeData(false);
    data.SynceData();
    if (auto* panel = Sign::ins()) panel->InitializeSignUp(account.email, account.password, account.uniqId);
}

} // namespace

// Searches by device alone, even when an account id is known. A record that lacks an email or a
// password counts as not found, because it never signed up.
void Mongo::InitializeData(const Completion& completion) {
    if (!Ready(completion)) return;
    ShowProgress("Initialize Data Temp 000000000  :    shod");
    ShowProgress("Initialize Data Temp11111111111  :    shod");
    const auto account = Find<ServerData>(serverData, {Is("deviceId", CF::GetDeviceId())});
    ShowProgress("Initialize Data Temp 2222222222 :    shod");
    if (account.error)
        Notification::Do(Notification::kFailure, "Initialize Data Temp  3333333333333:    " + *account.error);
    const bool signedUp = account && !account->email.empty() && !account->password.empty();
    completion(signedUp, signedUp ? Msg::kInitialized : Msg::kAccountNotFound);
}

void Mongo::SendData(Completion completion, std::string email, std::string password, bool overAccount) {
    StartRoutine(SendDelay(std::move(completion), std::move(email), std::move(password), overAccount));
}

// There are four outcomes: a failed lookup ends it, a new account is created, the offer panel
// opens, or the found account is updated. `overAccount` forces a new account even when one was
// found.
Routine Mongo::SendDelay(Completion completion, std::string email, std::string password, bool overAccount) {
    if (!Ready(completion)) co_return;
    const auto account = Find<ServerData>(serverData, email.empty() ? IdType() : IdTypeByEmail());
    if (account.error) co_return completion(false, Msg::kSomethingWentWrong); // it may exist: never make a second
    if (overAccount || !account) {
        co_await CreateAccount(completion, email, password, overAccount);
        co_return;
    }
    const ServerData local = DH::ins()->serverData;
    // The device has an account on the server, but the local data has no id and no email was
    // given. Writing now would put the local progress over the stored one, so the player is asked
    // first.
    if (email.empty() && local.uniqId.empty()) {
        CheckConnection::Loading(false);
        if (auto* panel = Sign::ins()) panel->LoadDataPanel(true, true);
        co_return;
    }
    Write write{serverData};
    // The id comes from the record just found, because the local id may still be empty when the
    // lookup went by device.
    write.query = {Is("uniqId", account->uniqId)};
    write.changes = {{"leagueData.points", ToJson(local.leagueData.points)},
                     {"leagueData.totalRace", ToJson(local.leagueData.totalRace)},
                     {"leagueData.wins", ToJson(local.leagueData.wins)},
                     {"email", ToJson(local.email)},
                     {"password", ToJson(local.password)}};
    co_await Perform(write);
    if (!write.done) co_return completion(false, Msg::kSomethingWentWrong);
    ShowProgress("Passed _ 55555");
    // The player's document is sent on its own routine, and its failure does not alter the success
    // reported below.
    if (DH::ins()->playerData.profile.email.empty()) {
        DH::ins()->SynceData();
        SendPlayerData(Ignore, false);
    }
    completion(true, Msg::kDone);
}

// Expects the caller to have passed Ready. The local account is replaced only after the insert is
// acknowledged, so a failure leaves DH as it was.
Routine Mongo::CreateAccount(Completion completion, std::string email, std::string password, bool overAccount) {
    constexpr float kPauseBetweenDraws = 0.2f; // seconds
    ServerData account;
    // Draws ids until one has no holder. A lookup error, which includes a malformed holder, ends
    // the attempt, since the id cannot be shown to be free.
    for (;;) {
        account.uniqId = std::to_string(CF::GetRandomId());
        const auto holder = Find<ServerData>(serverData, {Is("uniqId", account.uniqId)});
        if (holder.error) co_return completion(false, Msg::kSomethingWentWrong);
        if (!holder) break;
        co_await Seconds(kPauseBetweenDraws);
    }
    account.deviceId = CF::GetDeviceId();
    account.nickName = DH::ins()->playerData.profile.nickName;
    account.email = email;
    account.password = password;
    Write write{.collection = serverData, .inserted = ToJson(account)};
    co_await Perform(write);
    if (!write.done) co_return completion(false, Msg::kSomethingWentWrong);
    ShowProgress("Saalalamama2222222222");
    // Has to come before SendPlayerData, which copies the new uniqId from DH into the player's
    // document.
    DH::ins()->serverData = account;
    DH::ins()->SynceData();
    SendPlayerData(Ignore, overAccount);
    completion(true, Msg::kAccountCreated);
}

void Mongo::SendPlayerData(Completion completion, bool overAccount) {
    StartRoutine(PlayerDataDelay(std::move(completion), overAccount));
}

// Inserts the whole document when none is stored or `overAccount` asks for it, and otherwise
// updates the listed fields. A failed lookup stops it, because it would look like a missing
// document and lead to a second insert.
Routine Mongo::PlayerDataDelay(Completion completion, bool overAccount) {
    if (!Ready(completion)) co_return;
    const auto stored = Find<PlayerData>(playerData, IdType());
    if (stored.error) co_return completion(false, Msg::kSomethingWentWrong);
    Write write{playerData, IdType()};
    if (PlayerData& player = DH::ins()->playerData; overAccount || !stored) {
        // The insert stamps the device and account id on the local player first. The update below
        // leaves both out, so the stored keys stay as they are.
        player.deviceId = CF::GetDeviceId();
        player.uniqId = DH::ins()->serverData.uniqId;
        write.inserted = ToJson(player);
    } else {
        write.changes = {{"profile", ToJson(player.profile)},   {"res", ToJson(player.res)},
                         {"cars", ToJson(player.cars)},         {"cards", ToJson(player.cards)},
                         {"curCar", ToJson(player.curCar)},     {"km", ToJson(player.km)},
                         {"isSynced", ToJson(player.isSynced)}, {"boughtCar", ToJson(player.boughtCar)}};
    }
    co_await Perform(write);
    completion(write.done, write.done ? Msg::kSavedOnServer : Msg::kSomethingWentWrong);
}

// Only tells whether the current account exists; the record is discarded and DH is not changed. A
// failed lookup is also reported as not found.
void Mongo::LoadData(const Completion& completion) {
    if (!Ready(completion)) return;
    const bool exists = Find<ServerData>(serverData, IdType()).has_value();
    completion(exists, exists ? Msg::kDone : Msg::kAccountNotFound);
}

void Mongo::LoadDataWithEmailAndPassword(const Completion& completion, const std::string& email,
                                         const std::string& password) {
    if (!Ready(completion)) return;
    const auto account = Find<ServerData>(serverData, {Is("email", email), Is("password", password)});
    // Accounts that never signed up hold empty texts, which must not let anyone in.
    if (!account || password.empty()) return completion(false, Msg::kWrongEmailOrPassword);
    // Both documents must be found before the request goes out, so an account without a player is
    // never adopted.
    const auto player = Find<PlayerData>(playerData, {Is("uniqId", account->uniqId)});
    if (!player) return completion(false, Msg::kAccountNotFound);
    const Pack_1 request{"SetDeviceId", CF::GetDeviceId(), account->uniqId, DH::ins()->playerData.profile.nickName};
    // The account is adopted only when the server has answered the device change. The lambda holds
    // copies, since the locals are gone by then. The completion below does not wait for it, so a
    // caller must not count on DH holding the new account yet.
    AskServer<Response_Pack_1>(request.methodName, request, [account, player](const Response_Pack_1&) {
        Adopt(*account, *player);
        Notification::Success(Msg::kDone);
    });
    completion(true, Msg::kSignedIn);
}

void Mongo::LoadNewPlayerDataWithPassword(const Completion& completion, const std::string& password) {
    if (!Ready(completion)) return;
    const auto account = Find<ServerData>(serverData, IdType(password));
    if (!account) return completion(false, Msg::kWrongPassword);
    // Uses the id of the account found, because the first lookup may have gone by device.
    const auto player = Find<PlayerData>(playerData, {Is("uniqId", account->uniqId)});
    if (!player) return completion(false, Msg::kAccountNotFound);
    Adopt(*account, *player);
    completion(true, Msg::kSignedIn);
}

// Sends no mail itself: it hands the account and the host data to the completion. An empty email
// is refused because accounts that never signed up would match it.
void Mongo::RecoverDataWithEmail(const CompletionWith<ServerData, HostData>& completion, const std::string& email) {
    // Adapts the four-argument completion to the form Ready expects. Capturing by reference works
    // because it is called only while this method runs.
    const auto fail = [&completion](bool, int msg) { completion(false, msg, {}, {}); };
    if (!Ready(fail)) return;
    const auto account = Find<ServerData>(serverData, {Is("email", email)});
    if (!account || email.empty()) return fail(false, Msg::kEmailNotFound);
    const auto host = Find<HostData>(hostData, {});
    if (!host) return fail(false, Msg::kSomethingWentWrong);
    completion(true, Msg::kRecoveryMailSent, *account, *host);
}

void Mongo::GetHostData(const CompletionWith<HostData>& completion) {
    if (!Ready([&completion](bool, int msg) { completion(false, msg, {}); })) return;
    const std::optional<HostData> host = Find<HostData>(hostData, {});
    completion(host.has_value(), host ? Msg::kDone : Msg::kSomethingWentWrong, host);
}

// Picks no opponent, but fetches the list of names into DH. If the lookup fails, the previous list
// is kept.
void Mongo::FindOpponent(const Completion& completion) {
    if (!Ready(completion)) return;
    const auto names = Find<PlayersName>(playersName, {});
    if (names) DH::ins()->playersName = *names;
    completion(names.has_value(), names ? Msg::kDone : Msg::kSomethingWentWrong);
}

// Writes the account first and the player second, and stops at the first failure, so a change
// already made to the account stays. The caller must have passed Ready, and `msg` must live until
// the routine ends.
Routine Mongo::ChangeBoth(const char* accountField, const char* playerField, std::string value, int& msg) {
    Write writes[2] = {{serverData, IdType()}, {playerData}};
    writes[0].changes = {{accountField, ToJson(value)}};
    writes[1].query = {Is("uniqId", DH::ins()->serverData.uniqId)};
    writes[1].changes = {{playerField, ToJson(value)}};
    for (Write& write : writes) {
        // Set before the lookup, so that leaving on a missing document reports the right message.
        msg = Msg::kAccountNotFound;
        if (!db_->Find(write.collection, IdType()).document) co_return;
        co_await Perform(write);
        msg = write.done ? Msg::kDone : Msg::kSomethingWentWrong;
        if (!write.done) co_return;
    }
}

Routine Mongo::SetDeviceIdDelay(Completion completion) {
    if (!Ready(completion)) co_return;
    int msg = 0;
    co_await ChangeBoth("deviceId", "deviceId", CF::GetDeviceId(), msg);
    completion(msg == Msg::kDone, msg);
}

Routine Mongo::SetNickName(Completion completion) {
    if (!Ready(completion)) co_return;
    // Copied before the first wait, so that both documents and the board get the same name even if
    // the profile changes meanwhile.
    const std::string name = DH::ins()->playerData.profile.nickName;
    int msg = 0;
    co_await ChangeBoth("nickName", "profile.nickName", name, msg);
    if (msg != Msg::kDone) co_return completion(false, msg);
    const auto board = Find<League_Leaderboard>(league_leaderboard, BoardKey());
    const int row = board ? GetLeaderMatchUID(*board) : -1;
    // A player who is not on the board has nothing more to change. An unreadable board ends here
    // too, as a success.
    if (row < 0) co_return completion(true, Msg::kDone);
    Write write{league_leaderboard, BoardKey()};
    // The index must match the stored order, so the board is read with Find and not with
    // Leaderboard, which sorts its copy. Row 3 gives the field "Lists.3.nickName".
    write.changes = {{Format("Lists.{}.nickName", row), ToJson(name)}};
    co_await Perform(write);
    completion(write.done, write.done ? Msg::kDone : Msg::kSomethingWentWrong);
}

} // namespace ruvo
