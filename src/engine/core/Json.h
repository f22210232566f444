#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/JsonCodec.h"
#include "engine/core/JsonFields.h"

/// Records to and from JSON. Headers that only declare records need just "engine/core/JsonFields.h".
///
/// A field may be: a record, bool, any integer, float, double, std::string, an enumeration, Vec2, Vec3 or Quat (a list
/// of numbers), Color (a list or "#rrggbb"), JsonValue, or a std::array, std::vector, std::map with text keys or
/// std::optional of those. An empty optional is left out, and is what a missing or null key reads as.
namespace ruvo {

template <class T>
std::string ToJson(const T& value) {
    JsonWriter writer;
    json::Write(writer, value);
    return writer.Take();
}

/// Reads `source` over what `value` holds. After a fault `value` is partly overwritten.
template <class T>
bool ReadJson(const JsonValue& source, T& value, JsonMode mode, std::string* error = nullptr) {
    JsonReader reader(mode);
    json::Read(reader, source, value);
    if (reader.Failed() && error) *error = reader.Error();
    return !reader.Failed();
}

/// Reads a save or a reply; nothing, and the reason in `error`, when the text is malformed or wrongly typed.
template <class T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
    const std::optional<JsonValue> source = JsonValue::Parse(text, error);
    std::optional<T> value(std::in_place);
    if (!source || !ReadJson(*source, *value, JsonMode::Lenient, error)) value.reset();
    return value;
}

namespace json {
JsonValue ParseAsset(const std::string& name);
[[noreturn]] void RejectAsset(const std::string& name, const std::string& fault);
} // namespace json

/// Reads a file of `assets/` (comments allowed) strictly. A fault stops the start with a line naming file and field.
template <class T>
T LoadAsset(const std::string& name) {
    T value{};
    std::string error;
    if (!ReadJson(json::ParseAsset(name), value, JsonMode::Strict, &error)) json::RejectAsset(name, error);
    return value;
}

} // namespace ruvo
