/*
 * Wraps the sources of pixels as shared Pictures that hold a function, which puts off the work
 * until it is called. Bitmaps go through LazySprite and textures through LazyTextureSprite, so
 * each Picture has one of its two functions set.
 */
#include "engine/ui/Sprite.h"

namespace ruvo::ui {

Sprite LazySprite(std::function<Bitmap()> draw) { return std::make_shared<Picture>(Picture{std::move(draw), {}}); }

Sprite SpriteFromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    // Multiplies colour by alpha, as Bitmap requires: 200 at alpha 128 becomes 100.
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        for (size_t c = i; c < i + 3; ++c) rgba[c] = static_cast<std::uint8_t>(rgba[c] * rgba[i + 3] / 255);
    }
    return LazySprite([bitmap = Bitmap{width, height, std::move(rgba)}] { return bitmap; });
}

Sprite SpriteFromTexture(std::shared_ptr<Texture> texture) {
    return LazyTextureSprite([texture = std::move(texture)] { return texture; });
}

Sprite LazyTextureSprite(std::function<std::shared_ptr<Texture>()> source) {
    return std::make_shared<Picture>(Picture{{}, std::move(source)});
}

} // namespace ruvo::ui
