/*
 * Loads and parses an asset, and turns a fault in its text into a `FatalError` that names the
 * file, as `LoadAsset` does for wrong fields.
 */
#include "engine/core/Json.h"

#include "engine/core/Assets.h"

namespace ruvo::json {

JsonValue ParseAsset(const std::string& name) {
    std::string error;
    std::optional<JsonValue> document = JsonValue::Parse(ReadAsset(name), &error);
    if (!document) RejectAsset(name, error);
    return std::move(*document);
}

void RejectAsset(const std::string& name, const std::string& fault) {
    throw FatalError("assets/" + name + ": " + fault);
}

} // namespace ruvo::json
