#pragma once

#include "engine/core/Json.h"
#include "engine/core/Manager.h"
#include "game/playerdata/HostData.h"
#include "game/playerdata/ServerData.h"
#include "platform/DocumentStore.h"

namespace ruvo {

/// The direct way to the back end's database: each operation makes the change that the request of the same name asks
/// of the server. No screen uses it. Reads complete within the call; writes are routines, since they retry.
class Mongo : public Manager<Mongo> {
public:
    /// `msg` is a number of `CF::Messages`.
    using Completion = std::function<void(bool ok, int msg)>;
    template <class... Records>
    using CompletionWith = std::function<void(bool ok, int msg, std::optional<Records>...)>;
    using Query = platform::DocumentStore::Query;

    static constexpr const char* dbName = "LeagueData";
    /// The collections.
    static constexpr const char* hostData = "0_HostData";
    static constexpr const char* serverData = "1_ServerData";
    static constexpr const char* playerData = "2_PlayerData";
    static constexpr const char* league_leaderboard = "3_League_Leaderboard";
    static constexpr const char* playersName = "4_PlayersName";

    bool isInitialize = false; ///< the database is open
    bool onInitialize = false; ///< an open was begun; after a failed one, no other is tried

    // The connection (Mongo.cpp)

    void Iniitialize(const Completion& completion);
    /// The current account: by its id, or by the device while it has none.
    static Query IdType();
    static Query IdType(const std::string& password);
    static Query IdTypeByEmail();
    std::optional<ServerData> FindServerDataAccount(const std::string& id);

    // Accounts (Mongo_Accounts.cpp)

    void InitializeData(const Completion& completion);
    /// Does not complete when it opens the offer to load this device's account instead.
    void SendData(Completion completion, std::string email, std::string password, bool overAccount);
    void SendPlayerData(Completion completion, bool overAccount);
    void LoadData(const Completion& completion);
    void LoadDataWithEmailAndPassword(const Completion& completion, const std::string& email,
                                      const std::string& password);
    void LoadNewPlayerDataWithPassword(const Completion& completion, const std::string& password);
    void RecoverDataWithEmail(const CompletionWith<ServerData, HostData>& completion, const std::string& email);
    void GetHostData(const CompletionWith<HostData>& completion);
    void FindOpponent(const Completion& completion);
    Routine SetDeviceIdDelay(Completion completion);
    Routine SetNickName(Completion completion);

    // The league (Mongo_League.cpp)

    Routine FindOpponent_HandlePoints(Completion completion);
    Routine Send_League_Data(Completion completion, int points, int position, int boxId, int boxSlot);
    Routine OpenChest(Completion completion, int chestId, int chestValue, double chestTime);
    Routine ChestRewards(Completion completion, int chestId, int chestValue);
    Routine UpdateChestTimer(Completion completion, double timer);
    Routine SetVIP(Completion completion, int id);
    /// All leagues share one board, so `id` does not matter in these.
    void Leaderboard(const CompletionWith<League_Leaderboard>& completion, int id);
    void SendLeaderboardData(int id, int point);
    Routine SendLeaderboardData_Do(League_Leaderboard board, int id);
    static League_Leaderboard SortLeaderboard(League_Leaderboard board);
    static int GetLeaderMatchUID(const League_Leaderboard& board);

private:
    using Changes = platform::DocumentStore::Changes;

    template <class Record>
    struct Found : std::optional<Record> {
        std::optional<std::string> error;
    };
    /// One insert, or one update of the first match.
    struct Write {
        const char* collection;
        Query query;
        Changes changes;
        std::string inserted;
        bool done = false;
    };

    static Query::value_type Is(const char* field, const std::string& text) { return {field, JsonValue::OfText(text)}; }
    static Query BoardKey() { return {{"LeagueId", JsonValue::OfNumber(0)}}; }
    /// Opens the database if need be. Otherwise, or offline, it tells the completion and gives false.
    bool Ready(const Completion& completion);
    template <class Record>
    Found<Record> Find(const char* collection, const Query& query);
    /// Tries once a second until it is acknowledged, ten times at most; `write` must outlive it.
    Routine Perform(Write& write);
    /// Changes the current account and reports it. No changes stand for arguments that were refused.
    Routine ChangeAccount(Completion completion, Changes changes, int giveUpMessage);
    /// Sets a field in the account and in its player's document. `msg` becomes the outcome.
    Routine ChangeBoth(const char* accountField, const char* playerField, std::string value, int& msg);
    Routine SendDelay(Completion completion, std::string email, std::string password, bool overAccount);
    Routine CreateAccount(Completion completion, std::string email, std::string password, bool overAccount);
    Routine PlayerDataDelay(Completion completion, bool overAccount);

    std::unique_ptr<platform::DocumentStore> db_;
};

template <class Record>
Mongo::Found<Record> Mongo::Find(const char* collection, const Query& query) {
    const platform::DocumentStore::Lookup lookup = db_->Find(collection, query);
    Found<Record> found{lookup.document ? FromJson<Record>(*lookup.document) : std::nullopt, lookup.error};
    if (lookup.document && !found) found.error = "the document is malformed";
    return found;
}

} // namespace ruvo
