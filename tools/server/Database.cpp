/*
 * Wraps one SQLite connection: `Run` binds text, takes one step and throws on failure, and
 * `Atomically` puts a group of such statements in a transaction. SQLite allows no `BEGIN` inside a
 * transaction, so `Atomically` must not be nested.
 */
#include "server/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "engine/core/Assets.h"

namespace ruvo::server {
namespace {

/// SQLite gives its journal the mode of the file, so making the file first covers both.
bool MakePrivateFile(const std::string& path) {
    constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
    // The mode given to `open` counts only for a new file, so `fchmod` sets it on one that exists
    // already.
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly);
    if (file < 0) return false;
    const bool isPrivate = fchmod(file, kOwnerOnly) == 0;
    close(file);
    return isPrivate;
}

} // namespace

Database::Database(const std::string& path) {
    const bool inMemory = path.empty();
    if ((!inMemory && !MakePrivateFile(path)) ||
        sqlite3_open(inMemory ? ":memory:" : path.c_str(), &handle_) != SQLITE_OK) {
        // A failed open can still leave a handle, and the destructor does not run when the
        // constructor throws.
        sqlite3_close(handle_);
        throw FatalError("cannot open " + path);
    }
}

Database::~Database() { sqlite3_close(handle_); }

std::optional<std::string> Database::Run(const char* statement, std::initializer_list<std::string_view> values) {
    const auto fail = [this] { throw FatalError(std::string("database: ") + sqlite3_errmsg(handle_)); };
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(handle_, statement, -1, &prepared, nullptr) != SQLITE_OK) fail();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finish(prepared, sqlite3_finalize);
    int place = 0;
    for (const std::string_view value : values) {
        // A null pointer would bind SQL NULL, which equals nothing, not even a blank text.
        const char* text = value.empty() ? "" : value.data();
        if (sqlite3_bind_text(prepared, ++place, text, static_cast<int>(value.size()), SQLITE_STATIC) != SQLITE_OK)
            fail();
    }
    const int result = sqlite3_step(prepared);
    if (result == SQLITE_DONE) return std::nullopt;
    if (result != SQLITE_ROW) fail();
    const auto* text = static_cast<const char*>(sqlite3_column_blob(prepared, 0));
    return std::string(text, text + sqlite3_column_bytes(prepared, 0));
}

void Database::Atomically(const std::function<void()>& work) {
    Run("BEGIN");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Bypasses `Run`, whose own exception would replace the one being passed on.
        sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace ruvo::server
