/*
 * Turns tagged text into a flat list of characters that each carry their own size and colour, so
 * layout need not know about tags. The parser walks the decoded text once; a recognised tag pushes
 * or pops a stack or emits a character, and Emit stamps each character with the tops of both
 * stacks. StripMarkup runs the same parser and keeps the words, while Verbatim relies on the
 * parser dropping the joiner it inserts.
 */
#include "engine/ui/text/Markup.h"

#include <charconv>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/ui/text/Fonts.h"

namespace ruvo::ui {
namespace {

/// Follows a "<" that opens no tag; it has no width and is dropped when the text is read.
constexpr char32_t kWordJoiner = 0x2060;
/// No face has it, so it is drawn as an empty box.
constexpr char32_t kMissingIcon = 0xF8FF;
// Counts both angle brackets. It bounds the search for the closing one, so a stray "<" in a long
// text stays cheap.
constexpr size_t kLongestTag = 48;
constexpr float kLargestSize = 400;

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};
// Lighter than the pure hues, which cannot be read on dark panels.
constexpr NamedColor kNamedColors[] = {
    {"white", 0xFFFFFF}, {"black", 0x000000}, {"grey", 0x9AA5B8},   {"gray", 0x9AA5B8},   {"red", 0xFF5A64},
    {"green", 0x4ADE80}, {"blue", 0x4DB2FF},  {"yellow", 0xFFD83D}, {"orange", 0xFF9A2E}, {"purple", 0xBE7BFF},
};

std::optional<Color> ParseColor(std::string_view value) {
    for (const NamedColor& named : kNamedColors) {
        if (named.name == value) return Color::Hex(named.rgb);
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    std::uint32_t digits = 0;
    const char* end = value.data() + value.size();
    // Stopping short of the end means a character that is no hex digit; eight digits at most
    // cannot overflow the 32 bits.
    if (std::from_chars(value.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    return value.size() == 7 ? Color::Hex(digits) : Color::Hex(digits >> 8, static_cast<float>(digits & 0xFF) / 255);
}

class Parser {
public:
    explicit Parser(const TextStyle& style) : style_(style), sizes_{style.size} {}

    std::vector<StyledChar> Read(std::u32string_view text) {
        for (size_t i = 0; i < text.size(); ++i) {
            if (style_.markup && text[i] == '<') {
                const size_t length = text.substr(i, kLongestTag).find('>');
                if (length != text.npos && Apply(ToLower(EncodeUtf8(text.substr(i + 1, length - 1))))) {
                    // length is the distance from "<" to ">", so this lands on the ">" and the
                    // loop's own step moves past it.
                    i += length;
                    continue;
                }
            }
            if (text[i] != kWordJoiner && text[i] != '\r') Emit(text[i] == '\t' ? ' ' : text[i]);
        }
        return std::move(chars_);
    }

private:
    void Emit(char32_t code) { chars_.push_back({code, sizes_.back(), colors_.back()}); }

    /// False when it is no tag of ours.
    bool Apply(std::string tag) {
        std::erase(tag, '"');
        const size_t equals = tag.find('=');
        const std::string_view name = std::string_view(tag).substr(0, equals);
        const std::string_view value = equals == tag.npos ? "" : Trim(std::string_view(tag).substr(equals + 1));
        if (name == "color") return OpenColor(value);
        if (name == "size") return OpenSize(value);
        if (name == "icon") return EmitIcon(value);
        if (name == "/color") return Close(colors_);
        if (name == "/size") return Close(sizes_);
        if (name == "br") Emit('\n');
        return name == "br";
    }

    bool OpenColor(std::string_view value) {
        const std::optional<Color> color = ParseColor(value);
        if (color) colors_.push_back(color);
        return color.has_value();
    }

    bool OpenSize(std::string_view value) {
        const bool relative = value.ends_with('%');
        const std::optional<double> number = ParseDouble(value.substr(0, value.size() - (relative ? 1 : 0)));
        if (!number) return false;
        // A percentage refers to the style's size, not to the enclosing tag: at style size 20, 50%
        // inside 150% gives 10, not 15.
        const float size = static_cast<float>(*number) * (relative ? style_.size / 100 : 1);
        sizes_.push_back(size >= 1 ? Min(size, kLargestSize) : 1);
        return true;
    }

    bool EmitIcon(std::string_view name) {
        const char32_t code = IconCode(name);
        // An unknown name still counts as a tag, so a box appears instead of the tag's text.
        Emit(code != 0 ? code : kMissingIcon);
        return true;
    }

    template <class Stack>
    static bool Close(Stack& stack) {
        // The bottom entry holds the style's default and must stay, because Emit reads the top
        // unchecked. A surplus closing tag is swallowed without effect.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    const TextStyle& style_;
    std::vector<float> sizes_;
    std::vector<std::optional<Color>> colors_{std::nullopt};
    std::vector<StyledChar> chars_;
};

} // namespace

std::vector<StyledChar> ParseMarkup(std::string_view text, const TextStyle& style) {
    return Parser(style).Read(DecodeUtf8(text));
}

std::string StripMarkup(std::string_view text) {
    std::u32string words;
    for (const StyledChar& c : ParseMarkup(text, {})) {
        if (!IsIcon(c.code)) words += c.code == '\n' ? U' ' : c.code;
    }
    return std::string(Trim(EncodeUtf8(words)));
}

std::string Verbatim(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        escaped += c;
        // The joiner becomes the first character of the would-be tag name, so no name matches,
        // even when the "<" ends the foreign text and a tag name follows. Going byte by byte is
        // fine, as "<" does not occur inside a longer UTF-8 sequence.
        if (c == '<') escaped += EncodeUtf8({&kWordJoiner, 1});
    }
    return escaped;
}

std::string IconTag(std::string_view name) { return Format("<icon={}>", name); }

} // namespace ruvo::ui
