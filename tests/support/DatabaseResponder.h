#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/JsonValue.h"

namespace ruvo::test {

/// Speaks just enough of the document database's wire protocol, on a free loopback port, to list its one database and
/// to find, insert and update documents in memory.
class DatabaseResponder {
public:
    std::atomic<bool> hasDatabase = true, refusesWrites = false, failsLookups = false;
    std::atomic<int> writes = 0, connections = 0;

    DatabaseResponder();
    ~DatabaseResponder();

    int Port() const { return port_; }
    void Add(const std::string& collection, const std::string& json);
    /// Refuses each write to that collection from now on.
    void RefuseWritesTo(const std::string& collection);
    std::vector<JsonValue> Documents(const std::string& collection);

private:
    void Serve(int connection);
    std::string Execute(const JsonValue& command, const JsonValue& payload);
    JsonValue* First(const std::string& collection, const JsonValue& filter);

    std::mutex mutex_;
    std::map<std::string, std::vector<JsonValue>> collections_;
    std::string refused_;
    int listener_, port_;
    std::atomic<int> connection_ = -1;
    std::thread thread_;
};

} // namespace ruvo::test
