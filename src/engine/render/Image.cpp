/*
 * Fills, pastes, rescales and saves pixel arrays held with straight alpha. Colours are weighted by
 * alpha while they are averaged and divided by it again afterwards, and premultiplied input is
 * divided once on the way in. Rectangles are clipped before any pixel is touched, because `At`
 * does not check its range.
 */
#include "engine/render/Image.h"

#include <stb/stb_image_write.h>

namespace ruvo {
namespace {

constexpr int kChannels = 4;

/// Colours count by their alpha, so that clear pixels leave no dark fringe.
Color MeanOf(const Image& image, int left, int top, int right, int bottom) {
    Color sum = kClear;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Color c = image.At(x, y).ToColor();
            sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
        }
    }
    // Only clear pixels: there is no colour to recover, and the division below would be by zero.
    if (sum.a == 0) return kClear;
    // One opaque red and one clear pixel give pure red at alpha 0.5.
    return sum.Scaled(1 / sum.a).WithAlpha(sum.a / static_cast<float>((right - left) * (bottom - top)));
}

} // namespace

Image Image::FromPremultiplied(int w, int h, const std::vector<std::uint8_t>& rgba) {
    Image image(w, h);
    // Surplus bytes are ignored, and pixels without bytes stay clear.
    for (std::size_t i = 0; i < Min(image.pixels.size(), rgba.size() / kChannels); ++i) {
        const std::uint8_t* bytes = &rgba[i * kChannels];
        if (bytes[3] == 0) continue;
        const auto straight = [bytes](int channel) { return static_cast<float>(bytes[channel]) / bytes[3]; };
        // A byte of 64 under an alpha of 128 becomes 0.5, the colour before multiplication.
        image.pixels[i] = Color{straight(0), straight(1), straight(2), bytes[3] / 255.0f};
    }
    return image;
}

void Image::Fill(int x, int y, int w, int h, Color color) {
    const Rgba pixel = color;
    for (int row = Max(y, 0); row < Min(y + h, height); ++row) {
        for (int column = Max(x, 0); column < Min(x + w, width); ++column) At(column, row) = pixel;
    }
}

void Image::Paste(const Image& source, int x, int y) {
    for (int row = Max(y, 0); row < Min(y + source.height, height); ++row) {
        for (int column = Max(x, 0); column < Min(x + source.width, width); ++column) {
            At(column, row) = source.At(column - x, row - y);
        }
    }
}

Image Image::Resized(int w, int h) const {
    Image resized(w, h);
    if (Empty()) return resized;
    for (int y = 0; y < h; ++y) {
        // Shrinking 5 rows to 2 averages rows 0-1 and 2-4. When enlarging, a range can come out
        // empty, so `Max` keeps it at one row.
        const int top = y * height / h, bottom = Max(top + 1, (y + 1) * height / h);
        for (int x = 0; x < w; ++x) {
            const int left = x * width / w, right = Max(left + 1, (x + 1) * width / w);
            resized.At(x, y) = MeanOf(*this, left, top, right, bottom);
        }
    }
    return resized;
}

bool Image::SavePng(const std::string& path) const {
    return !Empty() && stbi_write_png(path.c_str(), width, height, kChannels, pixels.data(), width * kChannels) != 0;
}

} // namespace ruvo
