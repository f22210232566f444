/*
 * Answers a database client over a loopback socket from documents kept in memory. One thread
 * accepts a connection, and Serve handles its requests in turn until the client leaves; only then
 * is the next connection accepted. Each request is cut into BSON documents, turned into JSON, run
 * by Execute and sent back encoded. Tests reach the same collections from their own thread through
 * Add and Documents, so mutex_ guards them, while the public switches and counters are atomic.
 */
#include "support/DatabaseResponder.h"

#include <bson/bson.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace ruvo::test {
namespace {

enum : std::int32_t { kOldReply = 1, kOldQuery = 2004, kMessage = 2013 };

// Lies in memory just as it does on the wire, 16 bytes without padding, so it is received and sent
// whole. `length` counts the header too, and `answers` holds the id of the request being replied
// to.
struct Header {
    std::int32_t length, id, answers, kind;
};

void SkipName(std::string_view& bytes) { bytes.remove_prefix(bytes.find('\0') + 1); }

// The first four bytes give the document's length, themselves included. bson_init_static only
// borrows the bytes, so they must outlive the conversion to JSON; the view then stands just past
// the document.
JsonValue TakeDocument(std::string_view& bytes) {
    std::uint32_t length = 0;
    std::memcpy(&length, bytes.data(), sizeof length);
    bson_t document;
    bson_init_static(&document, reinterpret_cast<const std::uint8_t*>(bytes.data()), length);
    bytes.remove_prefix(length);
    const std::unique_ptr<char, void (*)(void*)> json(bson_as_relaxed_extended_json(&document, nullptr), bson_free);
    return JsonValue::Parse(json.get()).value();
}

std::string Encode(const std::string& json) {
    bson_t document;
    bson_init_from_json(&document, json.data(), static_cast<ssize_t>(json.size()), nullptr);
    std::string bytes(reinterpret_cast<const char*>(bson_get_data(&document)), document.len);
    bson_destroy(&document);
    return bytes;
}

/// Turns "a.0" and a value into {"a": {"0": value}}, for merging.
JsonValue Nested(const std::string& path, JsonValue value) {
    const std::vector<std::string> keys = Split(path, '.');
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        JsonValue outer(JsonValue::Kind::Object);
        outer.Append(*key, std::move(value));
        value = std::move(outer);
    }
    return value;
}

} // namespace

DatabaseResponder::DatabaseResponder() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, size) || listen(listener_, 1) || getsockname(listener_, generic, &size))
        throw FatalError("no port");
    port_ = ntohs(address.sin_port);
    // Started last, when the socket listens and port_ is set, since the thread uses the other
    // members at once.
    thread_ = std::thread([this] {
        while ((connection_ = accept(listener_, nullptr, nullptr)) >= 0) {
            ++connections;
            Serve(connection_);
            close(connection_.exchange(-1));
        }
    });
}

DatabaseResponder::~DatabaseResponder() {
    // The shutdowns wake the thread from accept or recv, without which join could wait forever.
    // The listener is closed only after the join, when nothing uses its descriptor any more.
    shutdown(listener_, SHUT_RDWR);
    shutdown(connection_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

void DatabaseResponder::Add(const std::string& collection, const std::string& json) {
    const std::lock_guard lock(mutex_);
    collections_[collection].push_back(JsonValue::Parse(json).value());
}

std::vector<JsonValue> DatabaseResponder::Documents(const std::string& collection) {
    const std::lock_guard lock(mutex_);
    return collections_[collection];
}

void DatabaseResponder::Serve(int connection) {
    for (Header header; recv(connection, &header, sizeof header, MSG_WAITALL) == sizeof header;) {
        std::string body(header.length - sizeof header, '\0');
        recv(connection, body.data(), body.size(), MSG_WAITALL);
        std::string_view rest = std::string_view(body).substr(4); // past the flags
        const bool old = header.kind == kOldQuery;                // only the greeting
        if (old) SkipName(rest);
        // The old query has two 4-byte numbers before its document, the newer message one byte for
        // the section's kind.
        rest.remove_prefix(old ? 8 : 1);
        const JsonValue command = TakeDocument(rest);
        JsonValue payload;
        if (!old && !rest.empty()) { // a second section: its kind, its length, its name, and one document
            rest.remove_prefix(5);
            SkipName(rest);
            payload = TakeDocument(rest);
        }
        // The old reply puts 20 bytes before its document, the last four being the count of
        // documents, 1. The newer one puts 5: the flags and the section's kind. The explicit 4
        // keeps the zero bytes, at which the literal would otherwise end.
        const std::string lead = old ? std::string(16, '\0') + std::string("\1\0\0\0", 4) : std::string(5, '\0');
        const std::string answer = lead + Encode(Execute(command, payload));
        // The request's id is read out of `header` before the new values replace it; the client
        // matches replies to requests by it.
        header = {static_cast<std::int32_t>(sizeof header + answer.size()), 0, header.id, old ? kOldReply : kMessage};
        const std::string whole = std::string(reinterpret_cast<const char*>(&header), sizeof header) + answer;
        send(connection, whole.data(), whole.size(), MSG_NOSIGNAL);
    }
}

void DatabaseResponder::RefuseWritesTo(const std::string& collection) {
    const std::lock_guard lock(mutex_);
    refused_ = collection;
}

// Takes no lock, as Execute already holds the mutex, and the pointer is good only while it does.
// Any operator but "$eq" counts as "not equal", and a missing field equals nothing: {"a": {"$ne":
// 3}} matches a document without "a". An empty filter matches the first document.
JsonValue* DatabaseResponder::First(const std::string& collection, const JsonValue& filter) {
    for (JsonValue& document : collections_[collection]) {
        bool matches = true;
        for (const std::string& field : filter.Keys()) {
            const JsonValue &test = *filter.Child(field), *value = document.Child(field);
            matches &= (value && *value == test.Items().at(0)) == (test.Keys().at(0) == "$eq");
        }
        if (matches) return &document;
    }
    return nullptr;
}

std::string DatabaseResponder::Execute(const JsonValue& command, const JsonValue& payload) {
    const std::lock_guard lock(mutex_);
    const std::string &verb = command.Keys().at(0), &collection = command.Items().at(0).AsText();
    const bool writing = verb == "insert" || verb == "update";
    // Counts refused writes as well, since it comes before the refusal.
    writes += writing;
    if (writing ? refusesWrites || collection == refused_ : verb == "find" && failsLookups)
        return R"({"ok": 0, "code": 13, "errmsg": "refused"})";
    if (verb == "listDatabases")
        return Format(R"({{"ok": 1, "databases": [{{"name": "{}"}}]}})", hasDatabase ? "LeagueData" : "other");
    if (verb == "find") {
        const JsonValue* found = First(collection, *command.Child("filter"));
        // A cursor id of 0 tells the client that there are no further batches to fetch.
        return Format(R"({{"ok": 1, "cursor": {{"id": 0, "ns": "LeagueData.x", "firstBatch": [{}]}}}})",
                      found ? found->Dump() : "");
    }
    if (verb == "insert") collections_[collection].push_back(payload);
    if (JsonValue* target = verb == "update" ? First(collection, *payload.Child("q")) : nullptr) {
        const JsonValue& changes = *payload.Child("u")->Child("$set");
        for (const std::string& path : changes.Keys()) target->Merge(Nested(path, *changes.Child(path)));
    }
    // Also answers the greeting and any verb not handled above, hence the wire versions beside the
    // plain success.
    return R"({"ok": 1, "n": 1, "ismaster": true, "minWireVersion": 0, "maxWireVersion": 9})";
}

} // namespace ruvo::test
