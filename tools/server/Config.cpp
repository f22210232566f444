/*
 * Builds the settings from `server.json` with the caller's changes merged over it, and reads the
 * result strictly.
 */
#include "server/Config.h"

#include "engine/core/Assets.h"
#include "engine/core/Json.h"

namespace ruvo::server {

Config Config::Load(const std::string& changes, const std::string& source) {
    JsonValue document = json::ParseAsset("server.json");
    std::string fault;
    const auto patch = JsonValue::Parse(changes.empty() ? "{}" : changes, &fault);
    if (patch) document.Merge(*patch);
    Config config;
    // `patch` is tested first, so text that did not parse skips the reading, and `fault` still
    // tells of the parse.
    if (!patch || !ReadJson(document, config, JsonMode::Strict, &fault)) throw FatalError(source + ": " + fault);
    return config;
}

void Config::Validate(JsonReader& reader) const {
    reader.Require(seasonDays > 0, "seasonDays", "must be above 0");
    reader.Require(drawDays > 0, "drawDays", "must be above 0");
    reader.Require(festivalDays > 0, "festivalDays", "must be above 0");
    reader.Require(!names.empty(), "names", "must not be empty");
}

} // namespace ruvo::server
