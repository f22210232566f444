#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ruvo {
class Texture;
}

namespace ruvo::ui {

/// RGBA with PREMULTIPLIED alpha, top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Where an Image gets its pixels: one of the two is set.
struct Picture {
    /// Called when the picture is first drawn, so that a hidden one costs nothing.
    std::function<Bitmap()> draw;
    /// A texture of the renderer, such as a camera's target.
    std::function<std::shared_ptr<Texture>()> texture;
};

using Sprite = std::shared_ptr<const Picture>;

Sprite LazySprite(std::function<Bitmap()> draw);
/// From pixels with straight alpha, as a decoded file has them.
Sprite SpriteFromPixels(int width, int height, std::vector<std::uint8_t> rgba);
Sprite SpriteFromTexture(std::shared_ptr<Texture> texture);
/// `source` is asked each time the sprite is drawn, and never for a hidden one; it may answer null.
Sprite LazyTextureSprite(std::function<std::shared_ptr<Texture>()> source);

} // namespace ruvo::ui
