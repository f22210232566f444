#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec.h"

namespace ruvo {

constexpr std::uint8_t ToByte(float unit) { return static_cast<std::uint8_t>(Clamp01(unit) * 255 + 0.5f); }

/// A `Color` in four bytes.
struct Rgba {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Rgba() = default;
    constexpr Rgba(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Rgba&) const = default;
};

/// Pixels in memory, row by row from the top. Alpha is not premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Image() = default;
    Image(int w, int h, Color fill = kClear) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

    /// Colours each pixel with `paint(uv)`, where uv is its centre, (0, 0) top left to (1, 1) bottom right.
    template <class Paint>
    static Image Painted(int w, int h, Paint paint) {
        Image image(w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) image.At(x, y) = paint(Vec2{(x + 0.5f) / w, (y + 0.5f) / h});
        }
        return image;
    }
    /// From four bytes a pixel whose colours are multiplied by their alpha.
    static Image FromPremultiplied(int w, int h, const std::vector<std::uint8_t>& rgba);

    bool Empty() const { return pixels.empty(); }
    Rgba& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Rgba At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// These two replace pixels, and leave out what falls outside.
    void Fill(int x, int y, int w, int h, Color color);
    void Paste(const Image& source, int x, int y);
    /// Each new pixel is the mean of the old ones that it covers.
    Image Resized(int w, int h) const;

    bool SavePng(const std::string& path) const;
};

} // namespace ruvo
