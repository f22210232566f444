#pragma once

#include "game/playerdata/ServerData.h"
#include "server/Database.h"

namespace ruvo::server {

struct Account {
    ServerData sd;
    PlayerData pd;
    std::optional<GiftData> draw; ///< its entry in the weekly draw
    RUVO_FIELDS(sd, pd, draw)
};

/// What all players share.
struct Shared {
    double firstStart = 0; ///< the stamp from which seasons, draws and festivals are counted
    League_Leaderboard board;
    RUVO_FIELDS(firstStart, board)
};

/// The server's records. An empty key finds nothing.
class Store {
public:
    explicit Store(const std::string& path);

    std::optional<Account> ById(const std::string& uniqId);
    /// A device can hold several accounts: the one that came to it last.
    std::optional<Account> ByDevice(const std::string& deviceId);
    /// The same among those that have an e-mail and a password.
    std::optional<Account> SignedUpByDevice(const std::string& deviceId);
    std::optional<Account> ByEmail(const std::string& email);
    std::optional<Account> ByGoogleId(const std::string& googleId);
    std::optional<Account> ByDrawNumber(const std::string& number);
    /// By its id when that device holds it, or the device's newest when the request names none: what a request may
    /// read and change without a password.
    std::optional<Account> Current(const std::string& uniqId, const std::string& deviceId);
    /// By its id wherever it is, or by the device when the request names none: only for a request that proves its
    /// claim.
    std::optional<Account> Claimed(const std::string& uniqId, const std::string& deviceId);
    /// How many accounts the device has made since the stamp `since`, and a record of one more.
    int CreatedBy(const std::string& deviceId, double since);
    void NoteCreation(const std::string& deviceId, double now);

    void Put(const Account& account);
    /// Stores it as the newest account of that device.
    void MoveToDevice(Account& account, const std::string& deviceId);

    std::optional<Shared> GetShared();
    void Put(const Shared& shared);

    void Atomically(const std::function<void()>& work) { database_.Atomically(work); }

private:
    std::optional<Account> Find(const char* query, const std::string& key);

    Database database_;
};

} // namespace ruvo::server
