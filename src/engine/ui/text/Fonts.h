#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text/TextStyle.h"

struct hb_font_t;

namespace ruvo::ui {

/// One font file.
enum class Face : std::uint8_t {
    LatinRegular,
    LatinBold,
    LatinDisplay,
    ArabicRegular,
    ArabicBold,
    Icons,
    Symbols,
    Emoji,
};

/// One glyph's pixels: premultiplied RGBA, top row first; white unless the face has colours.
struct GlyphImage {
    int width = 0, height = 0;
    int left = 0, top = 0; // from the pen to the top left pixel, y down
    std::vector<std::uint8_t> rgba;
};

/// Throws a `FatalError` that names the first font file that is missing.
void RequireFonts();

/// The face that draws `code` in `font`, falling back from the Latin face through the others.
Face FaceFor(char32_t code, Font font);

/// The face for shaping; its positions are in kShapingUnits to the em.
hb_font_t* ShapingFont(Face face);
inline constexpr int kShapingUnits = 2048;

/// `shift` (0..1) moves the outline right by a fraction of a pixel.
GlyphImage RasteriseGlyph(Face face, std::uint32_t glyph, float pixelSize, float shift = 0);

constexpr bool IsIcon(char32_t code) { return code >= 0xF000 && code <= 0xF8FF; }
/// The character of the icon font's icon `name` ("car", "flag-checkered"); 0 when there is none.
char32_t IconCode(std::string_view name);

} // namespace ruvo::ui
