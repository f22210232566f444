#pragma once

#include <memory>

#include "engine/core/JsonValue.h"
#include "platform/Settings.h"

namespace ruvo::platform {

/// A connection to one document database. Documents travel as JSON. Every call blocks, for a few seconds at most.
class DocumentStore {
public:
    /// A field compared with a value. The value is only ever data, whatever a player typed into it.
    struct Condition {
        std::string field;
        JsonValue value;
        bool equal = true;
    };
    using Query = std::vector<Condition>;
    /// New values by path, such as "leagueData.wins.0"; each value is JSON.
    using Changes = std::vector<std::pair<std::string, std::string>>;

    struct Lookup {
        std::optional<std::string> document;
        std::optional<std::string> error; ///< it failed, which is not the same as finding nothing
    };

    /// Null when the server cannot be reached, refuses the login, or has no such database.
    static std::unique_ptr<DocumentStore> Open(const DatabaseSettings& settings, const std::string& database);
    ~DocumentStore();

    /// The first match.
    Lookup Find(const std::string& collection, const Query& query);
    /// True when the database acknowledged it.
    bool Insert(const std::string& collection, const std::string& document);
    bool Update(const std::string& collection, const Query& query, const Changes& changes);

private:
    struct Connection;

    explicit DocumentStore(std::unique_ptr<Connection> connection);

    std::unique_ptr<Connection> connection_;
};

} // namespace ruvo::platform
