/*
 * Builds compact JSON by appending tokens, with one flag, needsComma_, deciding whether the next
 * token gets a comma first. Opening a bracket or writing a key clears the flag, while a finished
 * value or a closing bracket sets it. Brackets and keys are not checked, so callers must pair them
 * up.
 */
#include "engine/core/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace ruvo {
namespace {

constexpr double kLargestExactWhole = 9007199254740992.0; // 2^53

// The view points into `buffer`, which must outlive it.
template <class T>
std::string_view Spell(T value, std::array<char, 32>& buffer) {
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr};
}

constexpr auto kPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };

} // namespace

void JsonWriter::Token(std::string_view token) {
    if (needsComma_) text_ += ',';
    text_ += token;
    needsComma_ = true;
}

void JsonWriter::Open(char bracket) {
    Token({&bracket, 1});
    needsComma_ = false;
}

void JsonWriter::Close(char bracket) {
    // Bypasses Token, which would put a comma before the bracket.
    text_ += bracket;
    needsComma_ = true;
}

void JsonWriter::Key(std::string_view name) {
    Text(name);
    text_ += ':';
    needsComma_ = false;
}

void JsonWriter::Null() { Token("null"); }

void JsonWriter::Bool(bool value) { Token(value ? "true" : "false"); }

void JsonWriter::Integer(long long value) {
    std::array<char, 32> buffer;
    Token(Spell(value, buffer));
}

// The range test comes before the cast, because converting a double that does not fit to long long
// is undefined.
void JsonWriter::Number(double value) {
    if (!std::isfinite(value)) return Integer(0);
    // Whole numbers keep all their digits: 100000, not 1e+05.
    if (std::abs(value) <= kLargestExactWhole && value == std::trunc(value)) return Integer((long long)value);
    std::array<char, 32> buffer;
    Token(Spell(value, buffer));
}

// Spelled as a float, 0.1f gives 0.1; widened to double first, it would give 0.10000000149011612.
void JsonWriter::Number(float value) {
    if (!std::isfinite(value) || value == std::trunc(value)) return Number(double(value));
    std::array<char, 32> buffer;
    Token(Spell(value, buffer));
}

void JsonWriter::Text(std::string_view value) {
    if (!std::all_of(value.begin(), value.end(), kPlain)) {
        return Token(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    // Token adds the comma and the opening quote; the rest is appended directly so that no comma
    // lands inside the text.
    Token("\"");
    text_ += value;
    text_ += '"';
}

} // namespace ruvo
