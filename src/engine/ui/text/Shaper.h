#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec.h"
#include "engine/ui/text/Fonts.h"

namespace ruvo::ui {

struct PlacedGlyph {
    Face face = Face::LatinRegular;
    std::uint32_t index = 0;
    float size = 0;
    Vec2 pen; // from the left end of the line's baseline, y down
    std::optional<Color> color;
};

/// One line, its glyphs from left to right.
struct TextLine {
    std::vector<PlacedGlyph> glyphs;
    float width = 0;
    float baseline = 0; // from the top of the text
    bool rightToLeft = false;
};

struct ShapedText {
    std::vector<TextLine> lines; // top down
    Vec2 size;
};

/// Joins, orders and wraps `text`. Lines break at blanks to stay within `wrapWidth`; 0 never wraps.
ShapedText Shape(std::string_view text, const TextStyle& style, float wrapWidth = 0);

} // namespace ruvo::ui
