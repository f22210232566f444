/*
 * Turns a string into a texture of white letters, with a dark rim if asked. `Picture` rasterises
 * when the text differs from the one it last pictured and otherwise hands back the texture it
 * kept. Empty text has no texture and gives null.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/TextBitmap.h"

namespace ruvo {
namespace {

// Pixels
constexpr float kLetterSize = 44;
constexpr int kOutline = 3;

/// The text with a dark rim, which keeps it readable against any background.
Image Outlined(const Image& text) {
    Image image(text.width + 2 * kOutline, text.height + 2 * kOutline);
    // Takes places in the larger image and shifts them back into the text. Outside the text it
    // gives 0, so the loops below need no checks at the borders.
    const auto coverage = [&text](int x, int y) -> std::uint8_t {
        x -= kOutline;
        y -= kOutline;
        return x >= 0 && y >= 0 && x < text.width && y < text.height ? text.At(x, y).a : 0;
    };
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            Rgba& pixel = image.At(x, y);
            pixel.r = pixel.g = pixel.b = coverage(x, y);
            for (int dy = -kOutline; dy <= kOutline; ++dy) {
                // Cuts the corners off the square: rows 0 and 1 away reach 3 pixels sideways, row
                // 2 reaches 2 and row 3 reaches 1.
                const int reach = Min(kOutline, kOutline + 1 - std::abs(dy));
                for (int dx = -reach; dx <= reach; ++dx) pixel.a = Max(pixel.a, coverage(x + dx, y + dy));
            }
        }
    }
    return image;
}

} // namespace

const TexturePtr& WorldText::Picture() const {
    if (text == pictured_) return picture_;
    pictured_ = text;
    if (text.empty()) return picture_ = nullptr;

    const ui::TextBitmap bitmap = ui::RasteriseText(
        text, {.size = kLetterSize, .markup = false, .keepDigits = !persianDigits, .forceRtl = persianDigits});
    Image image(bitmap.width, bitmap.height, kWhite);
    // Of the four bytes a pixel, only the alpha is taken; the colour stays white.
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i].a = bitmap.rgba[i * 4 + 3];
    return picture_ = Texture::Make(outlined ? Outlined(image) : std::move(image), Texture::Wrap::Clamp);
}

} // namespace ruvo
