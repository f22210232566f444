/*
 * Turns a fitted text into textured quads, one for each visible glyph. AddText makes a Letterer,
 * which fits the text once and then walks its lines, first for the shadow if there is one and then
 * for the letters. Each glyph is looked up in the atlas at a pixel size that leaves the
 * placement's own scaling out, and the transform is applied to its corners.
 */
#include "engine/ui/draw/Lettering.h"

#include "engine/ui/text/Shaper.h"

namespace ruvo::ui {
namespace {

constexpr float kShadowDrop = 0.06f; // of the size
constexpr float kLargestGlyph = 360; // pixels; larger ones are magnified
constexpr float kFinelyPlaced = 40;  // pixels; larger glyphs snap to whole ones

class Letterer {
public:
    Letterer(DrawList& list, GlyphAtlas& atlas, const Text& text, const Placement& placement, float canvasScale)
        : list_(list),
          atlas_(atlas),
          text_(text),
          placement_(placement),
          canvasScale_(canvasScale),
          fitted_(text.FitInto(placement.size)),
          atRest_(placement.toPixels.Upright() && std::abs(placement.toPixels.xAxis.x - canvasScale) < 1e-4f) {
        const Vec2 size = fitted_.shaped.size * fitted_.scale;
        const float down = text.vertical == VerticalAlign::Top ? 0 : text.vertical == VerticalAlign::Middle ? 0.5f : 1;
        const float across = text.LineAnchor(fitted_.shaped.lines.front());
        // The block takes its side from the first line. It only spreads the corner colours, as
        // AddLines anchors each line by itself.
        block_ = {(placement.size.x - size.x) * across, (placement.size.y - size.y) * down, size.x, size.y};
    }

    void AddLines(bool shadow) {
        const float scale = fitted_.scale;
        // A size of 30 drops by 1.8 units; a very small text still drops by one whole pixel, or
        // its shadow would blur into the letters.
        const float drop = shadow ? Max(text_.size * scale * kShadowDrop, 1 / canvasScale_) : 0;
        for (const TextLine& line : fitted_.shaped.lines) {
            const Vec2 start{(placement_.size.x - line.width * scale) * text_.LineAnchor(line) + drop / 2,
                             block_.y + line.baseline * scale + drop};
            for (const PlacedGlyph& glyph : line.glyphs) AddGlyph(glyph, start + glyph.pen * scale, shadow);
        }
    }

private:
    // A shadow ignores the glyph's own colour, emoji keep theirs, and a coloured glyph replaces
    // the text's colour; the text's alpha applies to them all. Corner colours then tint what is
    // neither shadow nor emoji.
    Color ColorAt(const PlacedGlyph& glyph, Vec2 p, bool shadow) const {
        const Color fade = kWhite.WithAlpha(text_.color.a);
        if (shadow) return text_.shadow * fade;
        if (glyph.face == Face::Emoji) return fade;
        const Color color = glyph.color ? *glyph.color * fade : text_.color;
        if (!text_.corners) return color;
        const auto& corners = *text_.corners;
        const float across = InverseLerp(block_.x, block_.Right(), p.x);
        return color * Lerp(Lerp(corners[0], corners[1], across), Lerp(corners[2], corners[3], across),
                            InverseLerp(block_.y, block_.Bottom(), p.y));
    }

    void AddGlyph(const PlacedGlyph& glyph, Vec2 pen, bool shadow) {
        const float size = glyph.size * fitted_.scale;
        const float pixelSize = Min(size * canvasScale_, kLargestGlyph);
        int phase = 0;
        if (atRest_) {
            const Vec2 exact = placement_.toPixels.Point(pen);
            const int phases = pixelSize < kFinelyPlaced ? GlyphAtlas::kPhases : 1;
            // With three phases, 10.4 rounds to 10.33: the quad goes to pixel 10 and phase 1
            // carries the remaining third. 10.9 rounds to 11, with phase 0.
            const float x = std::round(exact.x * phases) / phases;
            const Vec2 snapped{std::floor(x), std::round(exact.y)};
            phase = RoundToInt((x - snapped.x) * phases) % phases;
            // The shift is measured in pixels, while the pen is in canvas units.
            pen += (snapped - exact) / canvasScale_;
        }
        const GlyphAtlas::Slot& slot = atlas_.Find(glyph.face, glyph.index, pixelSize, phase);
        if (slot.pixels.Empty()) return;

        list_.Use({DrawList::Source::Kind::Glyphs, slot.page, nullptr}, placement_.clip);
        std::uint32_t last = 0;
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
            const Vec2 within = corner * slot.pixels.Size();
            // Size over pixelSize leads from raster pixels back to units. At 300 units and a
            // canvas scale of 2 the glyph is rasterised at 360 instead of 600, and each raster
            // pixel covers 0.83 units.
            const Vec2 p = pen + (slot.fromPen + within) * (size / pixelSize);
            const Vec2 uv = (Vec2{slot.pixels.x, slot.pixels.y} + within) / GlyphAtlas::kPageSize;
            last = list_.AddVertex(placement_.toPixels.Point(p), uv, ColorAt(glyph, p, shadow) * placement_.tint);
        }
        list_.AddQuad(last - 3, last - 2, last - 1, last);
    }

    DrawList& list_;
    GlyphAtlas& atlas_;
    const Text& text_;
    const Placement& placement_;
    float canvasScale_;
    Text::Fitted fitted_;
    bool atRest_;
    Box block_; ///< round all its lines
};

} // namespace

void AddText(DrawList& list, GlyphAtlas& atlas, const Text& text, const Placement& placement, float canvasScale) {
    if (text.text.empty() || text.color.a <= 0) return;
    Letterer letterer(list, atlas, text, placement, canvasScale);
    // The whole shadow goes first, so that no letter is covered by its neighbour's shadow.
    if (text.shadow.a > 0) letterer.AddLines(true);
    letterer.AddLines(false);
}

} // namespace ruvo::ui
