/*
 * Chooses a font face for each character and turns glyphs into premultiplied RGBA pixels. HarfBuzz
 * answers which characters a face has and serves shaping, FreeType supplies the pixels, and the
 * handles of both live in one cache that opens a file at its first use. FaceFor names a face,
 * ShapingFont gives access to its glyph numbers, and RasteriseGlyph draws them. A glyph number
 * means something only together with the face it came from.
 */
#include "engine/ui/text/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/core/Assets.h"

namespace ruvo::ui {
namespace {

/// By `Face`, within the fonts' folder.
constexpr std::array kFaceFiles{
    "opentype/inter/Inter-Medium.otf",
    "opentype/inter/Inter-Bold.otf",
    "opentype/inter/Inter-ExtraBoldItalic.otf",
    "truetype/noto/NotoSansArabic-Regular.ttf",
    "truetype/noto/NotoSansArabic-Bold.ttf",
    "truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf",
    "truetype/noto/NotoSansSymbols2-Regular.ttf",
    "truetype/noto/NotoColorEmoji.ttf",
};
// Must equal the lower bound in IsIcon: IconCode fills its table from here for as long as IsIcon
// holds, so a smaller value would end that loop at once.
constexpr char32_t kFirstIcon = 0xF000;
constexpr char32_t kFirstEmoji = 0x1F000;

/// RUVO_FONTS names the folder on a system that keeps its fonts elsewhere.
std::string FontPath(size_t face) {
    const char* folder = std::getenv("RUVO_FONTS");
    return std::string(folder ? folder : "/usr/share/fonts") + "/" + kFaceFiles[face];
}

FatalError MissingFont(size_t face) {
    return FatalError("cannot read the font " + FontPath(face) + " (see packages.txt)");
}

/// The font files, each opened at its first use.
class FaceCache {
public:
    FaceCache() { FT_Init_FreeType(&library_); }
    FaceCache(const FaceCache&) = delete;
    // FT_Done_FreeType also closes the faces opened through the library, so outlines_ needs no
    // loop of its own.
    ~FaceCache() {
        for (hb_font_t* font : shaping_) hb_font_destroy(font);
        FT_Done_FreeType(library_);
    }

    FT_Face Outlines(Face face) {
        const auto index = static_cast<size_t>(face);
        if (!outlines_[index] && FT_New_Face(library_, FontPath(index).c_str(), 0, &outlines_[index]) != 0) {
            throw MissingFont(index);
        }
        return outlines_[index];
    }

    hb_font_t* Shaping(Face face) {
        const auto index = static_cast<size_t>(face);
        if (shaping_[index]) return shaping_[index];
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(FontPath(index).c_str());
        if (!blob) throw MissingFont(index);
        // The font keeps a reference to the tables and they keep one to the blob, so both local
        // references can be dropped below.
        hb_face_t* tables = hb_face_create(blob, 0);
        shaping_[index] = hb_font_create(tables);
        hb_font_set_scale(shaping_[index], kShapingUnits, kShapingUnits);
        hb_face_destroy(tables);
        hb_blob_destroy(blob);
        return shaping_[index];
    }

private:
    FT_Library library_ = nullptr;
    std::array<FT_Face, kFaceFiles.size()> outlines_{};
    std::array<hb_font_t*, kFaceFiles.size()> shaping_{};
};

FaceCache& Faces() {
    static FaceCache cache;
    return cache;
}

bool Has(Face face, char32_t code) {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(Faces().Shaping(face), code, &glyph);
}

// Repeats each coverage byte four times, which is white premultiplied by its alpha: coverage 128
// becomes 128, 128, 128, 128. FreeType measures bitmap_top upwards from the baseline, hence the
// minus sign.
GlyphImage FromCoverage(const FT_GlyphSlotRec& slot) {
    const FT_Bitmap& bitmap = slot.bitmap;
    GlyphImage image{
        static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), slot.bitmap_left, -slot.bitmap_top, {}};
    image.rgba.reserve(size_t{4} * bitmap.width * bitmap.rows);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            image.rgba.insert(image.rgba.end(), 4, bitmap.buffer[y * bitmap.pitch + x]);
        }
    }
    return image;
}

/// Colour glyphs come in one size, as BGRA; each output pixel averages those it covers.
GlyphImage FromColourBitmap(const FT_GlyphSlotRec& slot, float scale) {
    const FT_Bitmap& bitmap = slot.bitmap;
    const auto scaled = [scale](auto value) { return static_cast<int>(std::lround(value * scale)); };
    GlyphImage image{scaled(bitmap.width), scaled(bitmap.rows), scaled(slot.bitmap_left), -scaled(slot.bitmap_top), {}};
    const int sourceWidth = static_cast<int>(bitmap.width), sourceHeight = static_cast<int>(bitmap.rows);
    for (int y = 0; y < image.height; ++y) {
        const int top = y * sourceHeight / image.height;
        // With 10 source rows shrunk to 4, output row 1 averages source rows 2 to 4. When
        // enlarging, both divisions can give the same number, so at least one row is taken and the
        // mean below does not divide by zero.
        const int bottom = std::max(top + 1, (y + 1) * sourceHeight / image.height);
        for (int x = 0; x < image.width; ++x) {
            const int left = x * sourceWidth / image.width;
            const int right = std::max(left + 1, (x + 1) * sourceWidth / image.width);
            // Reorders BGRA to RGBA. The source is premultiplied already, so a plain mean per
            // channel needs no weighting by alpha.
            for (const int channel : {2, 1, 0, 3}) {
                int sum = 0;
                for (int v = top; v < bottom; ++v) {
                    for (int u = left; u < right; ++u) sum += bitmap.buffer[v * bitmap.pitch + 4 * u + channel];
                }
                image.rgba.push_back(static_cast<std::uint8_t>(sum / ((bottom - top) * (right - left))));
            }
        }
    }
    return image;
}

} // namespace

// Checks access without opening a font, so an absent file shows up here and not at the first
// character that needs it.
void RequireFonts() {
    for (size_t face = 0; face < kFaceFiles.size(); ++face) {
        if (access(FontPath(face).c_str(), R_OK) != 0) throw MissingFont(face);
    }
}

Face FaceFor(char32_t code, Font font) {
    constexpr std::array kLatin{Face::LatinRegular, Face::LatinBold, Face::LatinDisplay};
    const Face latin = kLatin[static_cast<size_t>(font)];
    if (code < 0x80) return latin;
    if (IsIcon(code)) return Face::Icons;
    if (code >= kFirstEmoji) return Face::Emoji;
    const Face arabic = font == Font::Regular ? Face::ArabicRegular : Face::ArabicBold;
    // The first face that has the character wins. Emoji stands before Symbols, so a character
    // found in both is drawn in colour.
    for (const Face face : {latin, arabic, Face::Emoji, Face::Symbols}) {
        if (Has(face, code)) return face;
    }
    return latin;
}

hb_font_t* ShapingFont(Face face) { return Faces().Shaping(face); }

GlyphImage RasteriseGlyph(Face face, std::uint32_t glyph, float pixelSize, float shift) {
    FT_Face outlines = Faces().Outlines(face);
    if (FT_HAS_FIXED_SIZES(outlines)) {
        FT_Select_Size(outlines, 0);
        if (FT_Load_Glyph(outlines, glyph, FT_LOAD_COLOR) != 0) return {};
        if (outlines->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
        return FromColourBitmap(*outlines->glyph, pixelSize / outlines->size->metrics.y_ppem);
    }
    constexpr int kSubpixels = 64, kPointsPerInch = 72;
    // At 72 points to the inch a point is a pixel, and FreeType counts in 64ths: a size of 20.5 is
    // passed as 1312.
    FT_Set_Char_Size(outlines, 0, std::lround(pixelSize * kSubpixels), kPointsPerInch, kPointsPerInch);
    FT_Vector offset{std::lround(shift * kSubpixels), 0};
    // The transform stays on the shared face, so it is set even when shift is 0; otherwise the
    // previous glyph's shift would carry over.
    FT_Set_Transform(outlines, nullptr, &offset);
    if (FT_Load_Glyph(outlines, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};
    return FromCoverage(*outlines->glyph);
}

char32_t IconCode(std::string_view name) {
    static const std::vector<char32_t> codeOfGlyph = [] {
        FT_Face icons = Faces().Outlines(Face::Icons);
        std::vector<char32_t> codes(static_cast<size_t>(icons->num_glyphs));
        // Turns the character map round, from glyph to character. Codes without an icon map to
        // glyph 0, so that entry is cleared afterwards, and an unknown name, which leaves the
        // glyph at 0, yields 0. If two codes share a glyph, the later one is kept.
        for (char32_t code = kFirstIcon; IsIcon(code); ++code) codes[FT_Get_Char_Index(icons, code)] = code;
        codes[0] = 0;
        return codes;
    }();
    hb_codepoint_t glyph = 0;
    hb_font_get_glyph_from_name(ShapingFont(Face::Icons), name.data(), static_cast<int>(name.size()), &glyph);
    return glyph < codeOfGlyph.size() ? codeOfGlyph[glyph] : 0;
}

} // namespace ruvo::ui
