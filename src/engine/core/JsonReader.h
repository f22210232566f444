#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonValue.h"

namespace ruvo {

/// In both modes a missing or null key keeps the field's default, and a value of the wrong type is a fault.
enum class JsonMode {
    Lenient, ///< Saves and replies: unknown keys are skipped, fixed arrays are padded or cut.
    Strict,  ///< Files that a designer edits: an unknown key or a wrong length is a fault.
};

/// Walks the comma-separated names of `RUVO_FIELDS` and `RUVO_ENUM_NAMES`.
class JsonNames {
public:
    explicit JsonNames(const char* list) : rest_(list) {}

    /// Empty after the last name.
    std::string_view Next();
    std::string_view At(int index) const;
    /// -1 when the list lacks the name.
    int IndexOf(std::string_view name) const;
    /// All of them, in order.
    std::vector<std::string_view> All() const;

private:
    std::string_view rest_;
};

/// Where a read stands in its document, and the first fault that it met.
/// A record with a member `void Validate(JsonReader&) const` has it called once its fields are read.
class JsonReader {
public:
    explicit JsonReader(JsonMode mode) : mode_(mode) {}

    bool IsStrict() const { return mode_ == JsonMode::Strict; }
    bool Failed() const { return !error_.empty(); }
    /// "cars[3].price: expected a whole number". Never quotes a value.
    const std::string& Error() const { return error_; }

    void Fail(std::string_view fault);
    /// For `Validate`: reports `fault` against the record's `field` unless `holds`.
    void Require(bool holds, std::string_view field, std::string_view fault);

    void Enter(std::string_view key) { path_.push_back({key, 0}); }
    void Enter(size_t index) { path_.push_back({{}, index}); }
    void Leave() { path_.pop_back(); }

    bool Expect(const JsonValue& value, JsonValue::Kind kind);
    bool ExpectWhole(const JsonValue& value, double lowest, double highest);
    bool ExpectFloat(const JsonValue& value);
    bool ExpectLength(const JsonValue& array, size_t length);
    void ExpectKnownKeys(const JsonValue& object, const char* names);

    /// An array of exactly `components.size()` numbers.
    void ReadComponents(const JsonValue& value, std::span<float* const> components);
    /// [r, g, b], [r, g, b, a], "#rrggbb" or "#rrggbbaa".
    void ReadColor(const JsonValue& value, std::span<float* const, 4> channels);
    /// The position of the value's text among `names`; 0 after a fault.
    int ReadName(const JsonValue& value, const char* names);

private:
    struct Step {
        std::string_view key; ///< Empty for an array element.
        size_t index;
    };

    JsonMode mode_;
    std::vector<Step> path_;
    std::string error_;
};

} // namespace ruvo
