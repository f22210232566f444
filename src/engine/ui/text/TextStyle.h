#pragma once

namespace ruvo::ui {

enum class Font {
    Regular,
    Bold,
    Display, // heavy italic, for titles and numbers
};

/// What decides the shapes and places of a text's glyphs.
struct TextStyle {
    Font font = Font::Bold;
    float size = 32;
    float spacing = 0;       // extra room after each letter, in 200ths of the size; never in Persian
    float lineSpacing = 1;   // factor on the distance between lines
    bool markup = true;      // false for what a player typed: tags are drawn as they stand
    bool keepDigits = false; // false: digits in a Persian text are drawn as Persian digits
    bool forceRtl = false;   // counts as Persian for digits; one Persian letter makes it right-to-left

    bool operator==(const TextStyle&) const = default;
};

} // namespace ruvo::ui
