/*
 * Loads the build's settings, checks their fields and translates between editions and their names.
 */
#include "platform/Settings.h"

#include "engine/core/Json.h"
#include "platform/Cipher.h"
#include "platform/Environment.h"

namespace ruvo::platform {
namespace {

// The range is inclusive and compares single bytes, so any byte of a non-ASCII character fails.
bool Spans(const std::string& text, size_t length, char lowest, char highest) {
    return text.size() == length &&
           std::all_of(text.begin(), text.end(), [=](char c) { return c >= lowest && c <= highest; });
}

// Zero passes, since it asks for a free port.
bool IsPort(int number) { return number >= 0 && number <= 65535; }

} // namespace

Settings Settings::Load() { return LoadAsset<Settings>("settings.json"); }

// Checks form only: that a server or mailbox exists is not tested here. An empty serverUrl is
// valid, an empty version is not.
void Settings::Validate(JsonReader& reader) const {
    reader.Require(Spans(fileKey, kCipherKeyBytes, ' ', '~'), "fileKey", "must be 32 printable ASCII characters");
    reader.Require(Spans(fileIv, kCipherBlockBytes, '0', '9'), "fileIv", "must be 16 digits");
    reader.Require(serverUrl.empty() || serverUrl.starts_with("http://") || serverUrl.starts_with("https://"),
                   "serverUrl", "must be empty or begin with http:// or https://");
    reader.Require(!version.empty(), "version", "must not be empty");
    reader.Require(IsPort(ports.game) && IsPort(ports.discovery), "ports", "must lie within 0..65535");
    reader.Require(IsPort(mail.port), "mail.port", "must lie within 0..65535");
    reader.Require(IsPort(database.port), "database.port", "must lie within 0..65535");
}

const char* Settings::MarketName() const {
    // Indexed by Edition, so the order must follow the enum: Edition::cafe is 0 and gives
    // "cafebazaar".
    static constexpr const char* kNames[] = {"cafebazaar", "myket", "googleplay"};
    return kNames[static_cast<int>(edition)];
}

const Settings& GetSettings() { return GetEnvironment().settings; }

std::optional<Edition> ParseEdition(std::string_view name) {
    // Looks among the names of the enum, not those of MarketName. An unknown name has a negative
    // index and gives nullopt.
    const int index = JsonNames(JsonEnumNames(Edition{})).IndexOf(name);
    if (index < 0) return std::nullopt;
    return static_cast<Edition>(index);
}

} // namespace ruvo::platform
