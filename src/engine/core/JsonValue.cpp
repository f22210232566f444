/*
 * Turns JSON text into a tree of values, and finds, patches and writes the parts of that tree.
 * Parse hands a TreeBuilder to the nlohmann parser, whose events append each value to the
 * innermost open container. An object keeps its keys and values in two vectors that must stay
 * equally long and in the same order, which Child, Merge and Write rely on.
 */
#include "engine/core/JsonValue.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/JsonWriter.h"

namespace ruvo {
namespace {

using Kind = JsonValue::Kind;

// Walking and freeing a tree recurses, so hostile input must not choose the depth.
constexpr size_t kMaxDepth = 64;

/// Builds the tree from the parser's events.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    JsonValue root;
    std::string error;

    bool null() override { return Place({}); }
    bool boolean(bool value) override { return Place(JsonValue::OfBool(value)); }
    // Numbers are held as doubles, so an integer beyond 2^53 may be rounded here.
    bool number_integer(number_integer_t value) override { return Place(JsonValue::OfNumber(double(value))); }
    bool number_unsigned(number_unsigned_t value) override { return Place(JsonValue::OfNumber(double(value))); }
    bool number_float(number_float_t value, const string_t&) override { return Place(JsonValue::OfNumber(value)); }
    bool string(string_t& value) override { return Place(JsonValue::OfText(std::move(value))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Kind::Object); }
    bool start_array(size_t) override { return Open(Kind::Array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // Holds the name until its value arrives. Insert moves it out before a nested object can bring
    // keys of its own.
    bool key(string_t& name) override {
        key_ = std::move(name);
        return true;
    }

    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
        errorOffset = position;
        return false;
    }

    size_t errorOffset = 0;

private:
    // Returns the value where it now lives, not the argument, because Open keeps a pointer to it.
    JsonValue& Insert(JsonValue value) {
        if (open_.empty()) return root = std::move(value);
        JsonValue& parent = *open_.back();
        return parent.Is(Kind::Object) ? parent.Append(std::move(key_), std::move(value))
                                       : parent.Append(std::move(value));
    }

    bool Place(JsonValue value) {
        Insert(std::move(value));
        return true;
    }

    bool Open(Kind kind) {
        // The 65th nested container is refused. Returning false stops the parser without a
        // parse_error event, so the reason is set here.
        if (open_.size() == kMaxDepth) {
            error = "nested too deeply";
            return false;
        }
        // These pointers stay valid because values are appended to the innermost container alone;
        // the vectors that hold the open containers do not grow until those inside are closed.
        open_.push_back(&Insert(JsonValue(kind)));
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    std::vector<JsonValue*> open_;
    std::string key_;
};

// The parser's own message quotes the text, which may hold a password; a line number is safe to log.
std::string MalformedAt(std::string_view text, size_t offset) {
    const std::string_view before = text.substr(0, offset);
    return "malformed JSON at line " + std::to_string(1 + std::count(before.begin(), before.end(), '\n'));
}

} // namespace

JsonValue JsonValue::OfBool(bool value) {
    JsonValue result(Kind::Bool);
    result.number_ = value;
    return result;
}

JsonValue JsonValue::OfNumber(double value) {
    JsonValue result(Kind::Number);
    result.number_ = value;
    return result;
}

JsonValue JsonValue::OfText(std::string value) {
    JsonValue result(Kind::Text);
    result.text_ = std::move(value);
    return result;
}

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string* error) {
    constexpr bool kWholeText = true, kSkipComments = true;
    TreeBuilder builder;
    // With kWholeText set, anything but blanks and comments after the first value is a fault.
    if (nlohmann::json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json, kWholeText,
                                  kSkipComments)) {
        return std::move(builder.root);
    }
    if (error) *error = builder.error.empty() ? MalformedAt(text, builder.errorOffset) : builder.error;
    return std::nullopt;
}

JsonValue& JsonValue::Append(JsonValue item) { return items_.emplace_back(std::move(item)); }

// Does not look for an existing key: a repeated one is stored again, and Child finds the first.
// The returned reference holds until the next Append to this value.
JsonValue& JsonValue::Append(std::string key, JsonValue value) {
    keys_.push_back(std::move(key));
    return Append(std::move(value));
}

const JsonValue* JsonValue::Child(std::string_view key) const {
    // Starts out of range, so whatever from_chars leaves unset, an empty key or an index too large
    // for size_t, ends as null.
    size_t index = items_.size();
    if (Is(Kind::Object)) {
        index = std::find(keys_.begin(), keys_.end(), key) - keys_.begin();
    } else if (std::from_chars(key.begin(), key.end(), index).ptr != key.end()) {
        return nullptr;
    }
    return index < items_.size() ? &items_[index] : nullptr;
}

// An empty path gives this value itself. In "cars[4].car" the steps are "cars", "4", an empty one
// between ']' and '.', which is skipped, and "car". A key that contains one of the separators
// cannot be reached.
const JsonValue* JsonValue::Find(std::string_view path) const {
    const JsonValue* value = this;
    while (value && !path.empty()) {
        const size_t length = std::min(path.find_first_of(".[]"), path.size());
        if (length > 0) value = value->Child(path.substr(0, length));
        path.remove_prefix(std::min(length + 1, path.size()));
    }
    return value;
}

// A null in the patch is stored as null and does not remove the key. Over an array, a key that
// numbers no existing element is ignored, so a patch cannot lengthen the array.
void JsonValue::Merge(const JsonValue& patch) {
    if (!patch.Is(Kind::Object) || !(Is(Kind::Object) || Is(Kind::Array))) {
        *this = patch;
        return;
    }
    for (size_t i = 0; i < patch.keys_.size(); ++i) {
        if (const JsonValue* existing = Child(patch.keys_[i])) {
            // Child gives a const pointer; its distance from the start of items_ leads to the same
            // element in writable form.
            items_[existing - items_.data()].Merge(patch.items_[i]);
        } else if (Is(Kind::Object)) {
            Append(patch.keys_[i], patch.items_[i]);
        }
    }
}

std::string JsonValue::Dump() const {
    JsonWriter writer;
    Write(writer);
    return writer.Take();
}

void JsonValue::Write(JsonWriter& writer) const {
    switch (kind_) {
    case Kind::Null: return writer.Null();
    case Kind::Bool: return writer.Bool(AsBool());
    case Kind::Number: return writer.Number(number_);
    case Kind::Text: return writer.Text(text_);
    case Kind::Array:
        writer.Open('[');
        for (const JsonValue& item : items_) item.Write(writer);
        return writer.Close(']');
    case Kind::Object:
        writer.Open('{');
        for (size_t i = 0; i < items_.size(); ++i) {
            writer.Key(keys_[i]);
            items_[i].Write(writer);
        }
        return writer.Close('}');
    }
}

} // namespace ruvo
