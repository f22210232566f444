/*
 * Keeps the accounts, the shared record and the log of account creations in SQLite. The finders
 * pass a query to `Find`, which turns the first row's JSON into an `Account`; callers edit that
 * copy and hand it to `Put` or `MoveToDevice`, since nothing is saved until then. `arrival` orders
 * the accounts of one device, the latest first.
 */
#include "server/Store.h"

#include "engine/core/Assets.h"
#include "engine/core/Json.h"

namespace ruvo::server {
namespace {

template <class Record>
std::optional<Record> Read(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    auto record = FromJson<Record>(*text);
    if (!record) throw FatalError("database: a stored record is damaged");
    return record;
}

} // namespace

// A record is kept whole as JSON; the other columns repeat what it is looked up by.
Store::Store(const std::string& path) : database_(path) {
    database_.Run(
        "CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, device TEXT, email TEXT, google TEXT, phone TEXT, "
        "arrival INTEGER DEFAULT 0, record TEXT)");
    database_.Run("CREATE TABLE IF NOT EXISTS shared (id INTEGER PRIMARY KEY, record TEXT)");
    database_.Run("CREATE TABLE IF NOT EXISTS creations (device TEXT, stamp REAL)");
}

std::optional<Account> Store::Find(const char* query, const std::string& key) {
    // Accounts without an email, Google id or draw number hold blank text in that column, so a
    // blank key would match an unrelated one.
    return key.empty() ? std::nullopt : Read<Account>(database_.Run(query, {key}));
}

std::optional<Account> Store::ById(const std::string& uniqId) {
    return Find("SELECT record FROM accounts WHERE id = ?", uniqId);
}

std::optional<Account> Store::ByDevice(const std::string& deviceId) {
    return Find("SELECT record FROM accounts WHERE device = ? ORDER BY arrival DESC", deviceId);
}

std::optional<Account> Store::SignedUpByDevice(const std::string& deviceId) {
    return Find("SELECT record FROM accounts WHERE device = ? AND email != '' ORDER BY arrival DESC", deviceId);
}

std::optional<Account> Store::ByEmail(const std::string& email) {
    return Find("SELECT record FROM accounts WHERE email = ?", email);
}

std::optional<Account> Store::ByGoogleId(const std::string& googleId) {
    return Find("SELECT record FROM accounts WHERE google = ?", googleId);
}

std::optional<Account> Store::ByDrawNumber(const std::string& number) {
    return Find("SELECT record FROM accounts WHERE phone = ?", number);
}

std::optional<Account> Store::Current(const std::string& uniqId, const std::string& deviceId) {
    auto account = Claimed(uniqId, deviceId);
    // An account moved from device A to B is still found by `Claimed` from A, but not here. A
    // blank device is refused even if the stored one is blank too.
    if (account && (deviceId.empty() || account->sd.deviceId != deviceId)) return std::nullopt;
    return account;
}

std::optional<Account> Store::Claimed(const std::string& uniqId, const std::string& deviceId) {
    return uniqId.empty() ? ByDevice(deviceId) : ById(uniqId);
}

int Store::CreatedBy(const std::string& deviceId, double since) {
    // The time is bound as text, but SQLite compares it as a number because `stamp` is a REAL
    // column.
    const auto count = database_.Run("SELECT COUNT(*) FROM creations WHERE device = ? AND stamp > ?",
                                     {deviceId, std::to_string(since)});
    return count ? std::stoi(*count) : 0;
}

void Store::NoteCreation(const std::string& deviceId, double now) {
    database_.Run("INSERT INTO creations VALUES (?, ?)", {deviceId, std::to_string(now)});
}

void Store::Put(const Account& account) {
    const ServerData& sd = account.sd;
    // `arrival` is left out, so a new row starts at 0 and an update keeps its place; a REPLACE
    // would set it back to 0.
    database_.Run(
        "INSERT INTO accounts (id, device, email, google, phone, record) VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
        "ON CONFLICT (id) DO UPDATE SET device = ?2, email = ?3, google = ?4, phone = ?5, record = ?6",
        {sd.uniqId, sd.deviceId, sd.email, sd.googleId, account.draw ? account.draw->number : "", ToJson(account)});
}

void Store::MoveToDevice(Account& account, const std::string& deviceId) {
    account.sd.deviceId = account.pd.deviceId = deviceId;
    // The row has to exist before the update can number it. With arrivals 0, 3 and 7 in the table,
    // this one gets 8.
    Put(account);
    database_.Run("UPDATE accounts SET arrival = 1 + (SELECT MAX(arrival) FROM accounts) WHERE id = ?",
                  {account.sd.uniqId});
}

std::optional<Shared> Store::GetShared() { return Read<Shared>(database_.Run("SELECT record FROM shared")); }

// The fixed id 0 keeps the table at one row, so `GetShared` can read without a condition.
void Store::Put(const Shared& shared) { database_.Run("REPLACE INTO shared VALUES (0, ?)", {ToJson(shared)}); }

} // namespace ruvo::server
