/*
 * Rasterises a glyph on first request and packs it on a shelf, a row as high as its tallest glyph.
 * Pixels wait in uploads until the owner copies them to its pages and clears the list.
 */
#include "engine/ui/draw/GlyphAtlas.h"

#include <utility>

namespace ruvo::ui {
namespace {

constexpr int kGap = 2; // clear pixels between glyphs
constexpr int kWhiteCorner = 4;
constexpr float kSizeSteps = 4; // to the pixel

} // namespace

const GlyphAtlas::Slot& GlyphAtlas::Find(Face face, std::uint32_t glyph, float pixelSize, int phase) {
    // Sizes are rounded to quarter pixels: 17.3 becomes 69 steps, which is rasterised at 17.25.
    const auto steps = static_cast<std::uint64_t>(Max(RoundToInt(pixelSize * kSizeSteps), 1));
    // The phase takes the lowest two bits, the face starts at bit 2, the glyph at bit 8 and the
    // size at bit 40.
    const std::uint64_t key = steps << 40 | std::uint64_t{glyph} << 8 | static_cast<std::uint64_t>(face) << 2 | phase;
    const auto [entry, isNew] = slots_.try_emplace(key);
    if (isNew)
        entry->second = Pack(RasteriseGlyph(face, glyph, steps / kSizeSteps, static_cast<float>(phase) / kPhases));
    return entry->second;
}

GlyphAtlas::Slot GlyphAtlas::Pack(GlyphImage image) {
    // The empty slot is stored too, so blanks and oversized glyphs are not rasterised again.
    if (image.rgba.empty() || Max(image.width, image.height) > kPageSize / 2) return {};
    if (x_ + image.width + kGap > kPageSize) {
        x_ = kGap;
        y_ += std::exchange(shelfHeight_, 0) + kGap;
    }
    if (pages_ == 0 || y_ + image.height + kGap > kPageSize) StartPage();
    const auto real = [](int value) { return static_cast<float>(value); };
    const Slot slot{
        pages_ - 1, {real(x_), real(y_), real(image.width), real(image.height)}, {real(image.left), real(image.top)}};
    const int x = std::exchange(x_, x_ + image.width + kGap);
    shelfHeight_ = Max(shelfHeight_, image.height);
    uploads.push_back({slot.page, x, y_, std::move(image)});
    return slot;
}

void GlyphAtlas::StartPage() {
    const std::vector<std::uint8_t> white(4 * kWhiteCorner * kWhiteCorner, 0xFF);
    uploads.push_back({pages_++, 0, 0, {kWhiteCorner, kWhiteCorner, 0, 0, white}});
    // The first shelf begins to the right of the white corner, and is at least as high.
    x_ = kWhiteCorner + kGap;
    y_ = kGap;
    shelfHeight_ = kWhiteCorner;
}

} // namespace ruvo::ui
