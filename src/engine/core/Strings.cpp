/*
 * Converts between UTF-8 and code points, and holds byte-wise helpers for case, trimming,
 * splitting and parsing numbers. Decoding takes one character at a time off the front of a view,
 * and each call consumes at least one byte, so malformed text still comes to an end.
 */
#include "engine/core/Strings.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace ruvo {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length in bytes: none for ASCII, three for 0xE2. Exactly one
    // marks a continuation byte, which cannot begin a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    // Keeps the payload bits of the lead byte. For E2 82 AC that is 2, and the loop adds six bits
    // per byte: 0x82, then 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and starts the next character: E2 41 gives
        // U+FFFD and then A.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Indexed by length, to refuse codes written longer than needed: C0 80 decodes to 0, which is
    // below 0x80.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kSmallestOfLength[length] || code > 0x10FFFF || surrogate ? kReplacement : code;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result) {
        // Bytes of multi-byte characters fall outside both letter ranges, so UTF-8 text stays
        // intact.
        if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
    }
    return result;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // A partial match such as "12px" fails because `stop` falls short of the end. The finite test
    // turns away "inf" and "nan", which from_chars accepts for a double.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        const int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        constexpr char32_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
        // The lead byte takes the bits above the trailing groups of six: 0x20AC has two such
        // groups, so it begins with 0xE0 | 2 = 0xE2, and 82 AC follow.
        bytes += static_cast<char>(kLeadMarks[trailing] | code >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return bytes;
}

int CharCount(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }
std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // The view borrows the caller's characters and must not outlive them.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece keeps empty ones: "" gives one, "a,,b" three, and "a," two.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

} // namespace ruvo
