#pragma once

#include <functional>

#include "engine/render/Handles.h"
#include "engine/render/Image.h"

namespace ruvo {

/// A picture that can be drawn with; uv (0, 0) is its top left. It reaches the graphics device at its first draw, so
/// it needs none to exist, and may be kept in a cache across runs and windows.
class Texture {
public:
    enum class Wrap { Repeat, Clamp, Mirror };
    enum class Filter { Mipmaps, Linear, Point };

    std::string name;
    Wrap wrap = Wrap::Repeat;
    Filter filter = Filter::Mipmaps;

    static TexturePtr Make(Image image, Wrap wrap = Wrap::Repeat, Filter filter = Filter::Mipmaps);
    /// `paint` runs when the pixels are first needed, which without a screen is never.
    static TexturePtr Lazy(std::function<Image()> paint, Wrap wrap = Wrap::Repeat, Filter filter = Filter::Mipmaps);
    /// For `Camera::target`. It has no pixels in memory.
    static TexturePtr Target(int width, int height);

    /// All of these paint a lazy texture.
    const Image& Pixels() const;
    int Width() const { return Measured().width; }
    int Height() const { return Measured().height; }
    /// The change shows at the next draw.
    Image& Edit();
    /// Frees the pixels of a lazy texture that was never edited. It keeps its size, and is painted anew if it is read.
    void DropPixels() const;

    bool IsTarget() const { return target_; }
    /// Grows with every `Edit`.
    unsigned Version() const { return version_; }

private:
    const Image& Measured() const { return image_.width > 0 ? image_ : Pixels(); }

    mutable Image image_;
    std::function<Image()> paint_;
    unsigned version_ = 0;
    bool target_ = false;
};

} // namespace ruvo
