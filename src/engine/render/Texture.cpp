/*
 * Keeps a picture's pixels, or the function that paints them at the first read. An empty pixel
 * list together with a painter means that painting is due.
 */
#include "engine/render/Texture.h"

#include <utility>

namespace ruvo {

TexturePtr Texture::Make(Image image, Wrap wrap, Filter filter) {
    auto texture = std::make_shared<Texture>();
    texture->image_ = std::move(image);
    texture->wrap = wrap;
    texture->filter = filter;
    return texture;
}

TexturePtr Texture::Lazy(std::function<Image()> paint, Wrap wrap, Filter filter) {
    TexturePtr texture = Make({}, wrap, filter);
    texture->paint_ = std::move(paint);
    return texture;
}

TexturePtr Texture::Target(int width, int height) {
    TexturePtr texture = Make({}, Wrap::Clamp, Filter::Linear);
    // A positive width also lets Width and Height answer without asking for pixels.
    texture->image_.width = width;
    texture->image_.height = height;
    texture->target_ = true;
    return texture;
}

const Image& Texture::Pixels() const {
    if (paint_ && image_.pixels.empty()) image_ = paint_();
    return image_;
}

Image& Texture::Edit() {
    Pixels();
    // Without its painter the texture can no longer drop its pixels, which would lose the edit.
    paint_ = nullptr;
    ++version_;
    return image_;
}

void Texture::DropPixels() const {
    // Assigning a new vector gives the memory back, which clear() would not.
    if (paint_) image_.pixels = std::vector<Rgba>();
}

} // namespace ruvo
