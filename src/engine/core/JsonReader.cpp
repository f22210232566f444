/*
 * Checks parsed JSON values against what a record expects and keeps the first fault, prefixed with
 * its place in the document. Enter and Leave keep the path and must pair up; Fail turns it into
 * text. The Expect checks that return a bool answer for the whole read, so after an earlier fault
 * they give false even for a value that fits.
 */
#include "engine/core/JsonReader.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

namespace ruvo {

using Kind = JsonValue::Kind;

// Cuts one name off the front: "coin, gift" gives "coin" and leaves "gift". After the last name
// the search finds nothing, and std::min turns that into the remaining length.
std::string_view JsonNames::Next() {
    const std::string_view name = rest_.substr(0, rest_.find(','));
    rest_.remove_prefix(std::min(rest_.find_first_not_of(", ", name.size()), rest_.size()));
    return name;
}

// Walks a copy, so the list itself stays whole; an index past the last name gives an empty view.
std::string_view JsonNames::At(int index) const {
    JsonNames names = *this;
    while (index-- > 0 && !names.rest_.empty()) names.Next();
    return names.Next();
}

int JsonNames::IndexOf(std::string_view name) const {
    JsonNames names = *this;
    for (int index = 0; !names.rest_.empty(); ++index) {
        if (names.Next() == name) return index;
    }
    return -1;
}

std::vector<std::string_view> JsonNames::All() const {
    std::vector<std::string_view> all;
    for (JsonNames names = *this; !names.rest_.empty();) all.push_back(names.Next());
    return all;
}

void JsonReader::Fail(std::string_view fault) {
    if (Failed()) return;
    for (const Step& step : path_) {
        if (step.key.empty()) {
            error_.append("[").append(std::to_string(step.index)).append("]");
        } else {
            // The first key gets no dot because error_ is still empty, so the steps cars, 3 and
            // price join as cars[3].price.
            error_.append(error_.empty() ? "" : ".").append(step.key);
        }
    }
    error_.append(error_.empty() ? "" : ": ").append(fault);
}

void JsonReader::Require(bool holds, std::string_view field, std::string_view fault) {
    if (holds) return;
    Enter(field);
    Fail(fault);
    Leave();
}

bool JsonReader::Expect(const JsonValue& value, Kind kind) {
    // Indexed by Kind, so the order must follow that enumeration.
    static constexpr const char* kExpected[] = {"expected null",   "expected true or false", "expected a number",
                                                "expected a text", "expected a list",        "expected an object"};
    if (!value.Is(kind)) Fail(kExpected[int(kind)]);
    return !Failed();
}

bool JsonReader::ExpectWhole(const JsonValue& value, double lowest, double highest) {
    const double number = value.AsNumber();
    if (!value.Is(Kind::Number) || number != std::trunc(number)) Fail("expected a whole number");
    // `highest` + 1 is a power of two, so the comparison is exact for 64-bit types too.
    if (number < lowest || number >= highest + 1) Fail("number out of range");
    return !Failed();
}

bool JsonReader::ExpectFloat(const JsonValue& value) {
    // ReadComponents narrows to float after this check, so the range must be tested while the
    // number is still a double.
    if (Expect(value, Kind::Number) && std::abs(value.AsNumber()) > FLT_MAX) Fail("number out of range");
    return !Failed();
}

bool JsonReader::ExpectLength(const JsonValue& array, size_t length) {
    if (Expect(array, Kind::Array) && array.Items().size() != length) {
        Fail("expected " + std::to_string(length) + " entries, found " + std::to_string(array.Items().size()));
    }
    return !Failed();
}

void JsonReader::ExpectKnownKeys(const JsonValue& object, const char* names) {
    for (const std::string& key : object.Keys()) Require(JsonNames(names).IndexOf(key) >= 0, key, "unknown field");
}

void JsonReader::ReadComponents(const JsonValue& value, std::span<float* const> components) {
    if (!ExpectLength(value, components.size())) return;
    for (size_t i = 0; i < components.size() && ExpectFloat(value.Items()[i]); ++i) {
        *components[i] = float(value.Items()[i].AsNumber());
    }
}

void JsonReader::ReadColor(const JsonValue& value, std::span<float* const, 4> channels) {
    *channels[3] = 1;
    // With three entries alpha keeps the 1 set above. Any other length is held to 4, so two
    // entries report "expected 4 entries, found 2".
    if (!value.Is(Kind::Text)) return ReadComponents(value, channels.first(value.Items().size() == 3 ? 3 : 4));

    const std::string& text = value.AsText();
    bool valid = (text.size() == 7 || text.size() == 9) && text[0] == '#';
    // Seven characters halve to 3 pairs and nine to 4. The pairs of #ff8000 are 255, 128 and 0, so
    // green becomes about 0.502.
    for (size_t i = 0; valid && i < text.size() / 2; ++i) {
        const char* digits = text.data() + 1 + 2 * i;
        unsigned byte = 0;
        valid = std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        *channels[i] = float(byte) / 255.0f;
    }
    if (!valid) Fail("expected a colour such as #ff8000");
}

int JsonReader::ReadName(const JsonValue& value, const char* names) {
    // A value that is not a text has an empty AsText, which no name matches, so it ends in the
    // same fault.
    const int index = JsonNames(names).IndexOf(value.AsText());
    if (index < 0) Fail(std::string("expected one of: ") + names);
    return std::max(index, 0);
}

} // namespace ruvo
