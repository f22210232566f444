#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace ruvo::server {

/// An SQLite file that only its owner can read. Any failure throws.
class Database {
public:
    /// An empty path keeps it in memory.
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs one statement with its "?" bound to `values`, and gives the first column of its first row.
    std::optional<std::string> Run(const char* statement, std::initializer_list<std::string_view> values = {});
    /// All of `work` takes effect, or, when it throws, none.
    void Atomically(const std::function<void()>& work);

private:
    sqlite3* handle_ = nullptr;
};

} // namespace ruvo::server
