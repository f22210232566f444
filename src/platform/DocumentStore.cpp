/*
 * Keeps JSON documents in MongoDB through its C driver. `Open` builds a client and gives a store
 * only if the server answers and lists the database. The other operations turn their JSON, queries
 * and changes into BSON, fetch a collection handle for the one call, and report failure by their
 * result.
 */
#include "platform/DocumentStore.h"

#include <mongoc/mongoc.h>

namespace ruvo::platform {
namespace {

constexpr int kTimeLimitMilliseconds = 4000;

// Makes a driver's free function part of the pointer's type, so `Owned` needs no function pointer
// at run time. `std::unique_ptr` skips the call for null.
template <class T, void (*Destroy)(T*)>
struct Destroyer {
    void operator()(T* thing) const { Destroy(thing); }
};
template <class T, void (*Destroy)(T*)>
using Owned = std::unique_ptr<T, Destroyer<T, Destroy>>;
// The library aligns this type with an attribute that a template argument cannot carry, hence its bare name.
using Bson = Owned<_bson_t, bson_destroy>;

Bson ToBson(const std::string& json) {
    // Gives null for text that is not valid JSON. The callers test for that, as the parser's own
    // message is dropped here.
    return Bson(
        bson_new_from_json(reinterpret_cast<const uint8_t*>(json.data()), static_cast<ssize_t>(json.size()), nullptr));
}

Bson ToBson(const DocumentStore::Query& query) {
    JsonValue filter(JsonValue::Kind::Object);
    for (const auto& [field, value, equal] : query) {
        // A condition on `level` with `equal` false becomes `{"level": {"$ne": value}}`. An empty
        // query leaves an empty filter, which matches every document.
        filter.Append(field, JsonValue(JsonValue::Kind::Object)).Append(equal ? "$eq" : "$ne", value);
    }
    return ToBson(filter.Dump());
}

Bson ToBson(const DocumentStore::Changes& changes) {
    JsonValue update(JsonValue::Kind::Object);
    // `$set` changes the named paths and leaves the rest of the document alone. `fields` refers to
    // the object inside `update`, so what is appended to it ends up there.
    JsonValue& fields = update.Append("$set", JsonValue(JsonValue::Kind::Object));
    // Values arrive as JSON text: `5` is stored as a number, `"5"` as a string. Text that does not
    // parse is replaced by a default `JsonValue`.
    for (const auto& [path, value] : changes) fields.Append(path, JsonValue::Parse(value).value_or(JsonValue()));
    return ToBson(update.Dump());
}

} // namespace

struct DocumentStore::Connection {
    mongoc_client_t* client = nullptr;
    std::string database;

    ~Connection() { mongoc_client_destroy(client); }

    // The handle belongs to the caller and must go before the client does. As a temporary it lasts
    // until the end of the driver call.
    auto Collection(const std::string& name) const {
        return Owned<mongoc_collection_t, mongoc_collection_destroy>(
            mongoc_client_get_collection(client, database.c_str(), name.c_str()));
    }

    bool HasDatabase() const {
        // This is the first real contact, since creating a client does not connect. The list is
        // null when the server cannot be reached or refuses the login, and the answer is then
        // false.
        char** names = mongoc_client_get_database_names_with_opts(client, nullptr, nullptr);
        bool found = false;
        for (char** name = names; name && *name; ++name) found |= database == *name;
        bson_strfreev(names);
        return found;
    }
};

DocumentStore::DocumentStore(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}
DocumentStore::~DocumentStore() = default;

std::unique_ptr<DocumentStore> DocumentStore::Open(const DatabaseSettings& settings, const std::string& database) {
    // Needed before other driver calls; repeating it for a second store does no harm.
    mongoc_init();
    // Put together piece by piece: there is never a text that holds the password.
    const Owned<mongoc_uri_t, mongoc_uri_destroy> uri(
        mongoc_uri_new_for_host_port(settings.host.c_str(), static_cast<uint16_t>(settings.port)));
    if (!uri) return nullptr;
    if (!settings.user.empty()) {
        mongoc_uri_set_username(uri.get(), settings.user.c_str());
        mongoc_uri_set_password(uri.get(), settings.password.c_str());
    }
    for (const char* limit :
         {MONGOC_URI_CONNECTTIMEOUTMS, MONGOC_URI_SOCKETTIMEOUTMS, MONGOC_URI_SERVERSELECTIONTIMEOUTMS}) {
        // Bounds connecting, socket traffic and the choice of a server separately, so an operation
        // that meets several of these waits can take longer than one limit.
        mongoc_uri_set_option_as_int32(uri.get(), limit, kTimeLimitMilliseconds);
    }
    auto connection = std::make_unique<Connection>();
    connection->client = mongoc_client_new_from_uri(uri.get());
    connection->database = database;
    // The client is tested first because `HasDatabase` uses it. On failure, `connection` frees the
    // client as it goes out of scope.
    if (!connection->client || !connection->HasDatabase()) return nullptr;
    return std::unique_ptr<DocumentStore>(new DocumentStore(std::move(connection)));
}

// Has three outcomes: a document, an error, or neither when nothing matches.
DocumentStore::Lookup DocumentStore::Find(const std::string& collection, const Query& query) {
    const Bson filter = ToBson(query), options = ToBson(std::string(R"({"limit": 1})"));
    if (!filter) return {.error = "the query cannot be expressed"};
    const Owned<mongoc_cursor_t, mongoc_cursor_destroy> cursor(mongoc_collection_find_with_opts(
        connection_->Collection(collection).get(), filter.get(), options.get(), nullptr));
    // `found` belongs to the cursor, so it is turned into text while the cursor is alive.
    if (const bson_t* found = nullptr; mongoc_cursor_next(cursor.get(), &found)) {
        const std::unique_ptr<char, void (*)(void*)> json(bson_as_relaxed_extended_json(found, nullptr), bson_free);
        return json ? Lookup{.document = json.get()} : Lookup{.error = "the document cannot be read"};
    }
    bson_error_t error;
    // The cursor gives false both at its end and on a failure; this call tells the two apart.
    return mongoc_cursor_error(cursor.get(), &error) ? Lookup{.error = error.message} : Lookup{};
}

bool DocumentStore::Insert(const std::string& collection, const std::string& document) {
    const Bson bson = ToBson(document);
    // Invalid JSON gives false without reaching the server.
    return bson && mongoc_collection_insert_one(connection_->Collection(collection).get(), bson.get(), nullptr, nullptr,
                                                nullptr);
}

bool DocumentStore::Update(const std::string& collection, const Query& query, const Changes& changes) {
    const Bson filter = ToBson(query), update = ToBson(changes);
    // Changes at most one document. True means that the server carried out the command, even if
    // nothing matched, and no document is created in that case.
    return filter && update &&
           mongoc_collection_update_one(connection_->Collection(collection).get(), filter.get(), update.get(), nullptr,
                                        nullptr, nullptr);
}

} // namespace ruvo::platform
