/*
 * Opens the database and supplies the steps that the account and league operations share. An
 * operation passes Ready, picks the current account with IdType, then reads with Find or writes
 * through Perform. ChangeAccount joins these steps for changes to the account record alone. db_ is
 * null until an open succeeds, so Ready has to come before the others.
 */
#include "game/backend/Mongo.h"

#include "game/backend/CheckConnection.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/Notification.h"

namespace ruvo {

// After a failed open, later calls return without calling the completion. Ready therefore passes
// an empty one and reads isInitialize itself.
void Mongo::Iniitialize(const Completion& completion) {
    if (onInitialize) return;
    if (!isInitialize) {
        db_ = platform::DocumentStore::Open(platform::GetSettings().database, dbName);
        isInitialize = db_ != nullptr;
        onInitialize = !isInitialize;
    }
    completion(isInitialize, isInitialize ? Msg::kDatabaseReady : Msg::kSomethingWentWrong);
}

// On false the completion has already been told, so the caller must just return or it would report
// twice.
bool Mongo::Ready(const Completion& completion) {
    Iniitialize([](bool, int) {});
    const bool online = CheckConnection::ins() && CheckConnection::ins()->isConnected;
    if (isInitialize && online) return true;
    completion(false, isInitialize ? Msg::kNoInternet : Msg::kSomethingWentWrong);
    return false;
}

Mongo::Query Mongo::IdType() {
    const std::string id = DH::ins()->GetAccountId();
    return {id.empty() ? Is("deviceId", CF::GetDeviceId()) : Is("uniqId", id)};
}

Mongo::Query Mongo::IdType(const std::string& password) {
    Query query = IdType();
    query.push_back(Is("password", password));
    return query;
}

Mongo::Query Mongo::IdTypeByEmail() {
    Notification::Do(Notification::kSuccess, "Device Id IS :    " + CF::GetDeviceId());
    Query query = IdType();
    if (DH::ins()->GetAccountId().empty()) query.push_back({"email", JsonValue::OfText(""), false});
    return query;
}

// Gives an empty result for a failed lookup or a malformed document too, since the error is
// dropped in the conversion to a plain optional.
std::optional<ServerData> Mongo::FindServerDataAccount(const std::string& id) {
    if (!isInitialize) return std::nullopt;
    return Find<ServerData>(serverData, {Is("uniqId", id)});
}

// A non-empty `inserted` selects the insert; otherwise `query` and `changes` make an update. When
// all ten tries fail, about ten seconds pass and `write.done` stays false, which the caller has to
// check.
Routine Mongo::Perform(Write& write) {
    constexpr int kTries = 10;
    constexpr float kPause = 1; // seconds
    for (int i = 0; i < kTries; ++i) {
        write.done = write.inserted.empty() ? db_->Update(write.collection, write.query, write.changes)
                                            : db_->Insert(write.collection, write.inserted);
        if (write.done) co_return;
        co_await Seconds(kPause);
    }
}

// `giveUpMessage` is used only when the write itself fails; empty changes or an account that is
// not found give the general message.
Routine Mongo::ChangeAccount(Completion completion, Changes changes, int giveUpMessage) {
    if (!Ready(completion)) co_return;
    if (changes.empty() || !Find<ServerData>(serverData, IdType()))
        co_return completion(false, Msg::kSomethingWentWrong);
    Write write{serverData, IdType(), changes};
    co_await Perform(write);
    completion(write.done, write.done ? Msg::kDone : giveUpMessage);
}

} // namespace ruvo
