/*
 * Turns a text into pixels: Shape lays it out, RasteriseGlyph draws each placed glyph, and Stamp
 * writes that image into the bitmap with the glyph's tint. The bitmap is sized and filled before
 * the first stamp, as Stamp clips to its width and height and writes into existing pixels.
 */
#include "engine/ui/text/TextBitmap.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/text/Shaper.h"

namespace ruvo::ui {
namespace {

constexpr float kSideMargin = 0.12f; // of the size: italics lean past their advance

std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); }

void Stamp(TextBitmap& bitmap, const GlyphImage& glyph, int penX, int penY, Color color) {
    const std::array tint{color.r, color.g, color.b};
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const int column = penX + glyph.left + x, row = penY + glyph.top + y;
            const std::uint8_t* from = &glyph.rgba[4 * (y * glyph.width + x)];
            if (from[3] == 0 || column < 0 || row < 0 || column >= bitmap.width || row >= bitmap.height) continue;
            std::uint8_t* to = &bitmap.rgba[4 * (row * bitmap.width + column)];
            // Dividing by the glyph's alpha turns premultiplied colour into straight: 64 at alpha
            // 128 gives 0.5, stored as 128 under a white tint. The skip of zero alpha above keeps
            // this from dividing by zero.
            for (size_t c = 0; c < tint.size(); ++c) to[c] = Byte(tint[c] * from[c] / from[3]);
            // Coverage adds up where glyphs overlap, and Byte caps it: 200 plus 100 gives 255.
            to[3] = Byte((to[3] + from[3] * color.a) / 255);
        }
    }
}

} // namespace

TextBitmap RasteriseText(std::string_view text, const TextStyle& style, Color color) {
    const ShapedText shaped = Shape(text, style);
    TextBitmap bitmap;
    bitmap.width = static_cast<int>(shaped.size.x + 2 * kSideMargin * style.size) + 1;
    bitmap.height = static_cast<int>(shaped.size.y) + 1;
    // Clear pixels carry the text's colour, so that filtering leaves no dark rim.
    for (int i = 0; i < bitmap.width * bitmap.height; ++i) {
        bitmap.rgba.insert(bitmap.rgba.end(), {Byte(color.r), Byte(color.g), Byte(color.b), 0});
    }
    for (const TextLine& line : shaped.lines) {
        for (const PlacedGlyph& glyph : line.glyphs) {
            const float x = (bitmap.width - line.width) / 2 + glyph.pen.x;
            // The fraction of x goes into the glyph's image and the whole part into its column:
            // 10.3 is drawn shifted by 0.3 and stamped at 10.
            const GlyphImage image = RasteriseGlyph(glyph.face, glyph.index, glyph.size, x - std::floor(x));
            const Color tint = glyph.face == Face::Emoji ? Color{1, 1, 1, color.a} : glyph.color.value_or(color);
            Stamp(bitmap, image, static_cast<int>(std::floor(x)), std::lround(line.baseline + glyph.pen.y), tint);
        }
    }
    return bitmap;
}

} // namespace ruvo::ui
