#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo {

class JsonWriter;

/// Any JSON value, as a tree. For documents without a record type; records go through "engine/core/Json.h".
class JsonValue {
public:
    enum class Kind { Null, Bool, Number, Text, Array, Object };

    JsonValue() = default;
    explicit JsonValue(Kind kind) : kind_(kind) {}
    static JsonValue OfBool(bool value);
    static JsonValue OfNumber(double value);
    static JsonValue OfText(std::string value);

    /// Nothing, and the reason in `error`, for malformed or too deeply nested text. A byte-order mark and comments
    /// are skipped.
    static std::optional<JsonValue> Parse(std::string_view text, std::string* error = nullptr);

    Kind GetKind() const { return kind_; }
    bool Is(Kind kind) const { return kind_ == kind; }
    bool AsBool() const { return number_ != 0; }
    double AsNumber() const { return number_; }
    const std::string& AsText() const { return text_; }

    /// The elements of an array, or the values of an object in the order of `Keys`.
    const std::vector<JsonValue>& Items() const { return items_; }
    const std::vector<std::string>& Keys() const { return keys_; }

    JsonValue& Append(JsonValue item);
    JsonValue& Append(std::string key, JsonValue value);

    /// An object's member, or an array's element when `key` is a decimal index; null when there is none.
    const JsonValue* Child(std::string_view key) const;

    /// Follows a path such as "res.coin", "cars.4.car" or "cars[4].car"; null when it leads nowhere.
    const JsonValue* Find(std::string_view path) const;

    /// Lays `patch` over this value. Objects merge key by key, and an object laid over an array patches the elements
    /// that its keys number ({"cars": {"4": {"car": 1}}}); anything else replaces.
    void Merge(const JsonValue& patch);

    /// Compact JSON text.
    std::string Dump() const;
    void Write(JsonWriter& writer) const;

    bool operator==(const JsonValue&) const = default;

private:
    Kind kind_ = Kind::Null;
    double number_ = 0;
    std::string text_;
    std::vector<std::string> keys_;
    std::vector<JsonValue> items_;
};

} // namespace ruvo
