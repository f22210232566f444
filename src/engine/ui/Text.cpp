/*
 * Shapes a text on demand and keeps the results until its wording, style or wrapping changes.
 * PreferredSize measures at full size for the layout, and FitInto finds the shapes and scale for a
 * given room. Both share one cache, so the shapes that FitInto refers to last only until the text
 * is measured at another width, fitted to another room or changed.
 */
#include "engine/ui/Text.h"

#include "engine/ui/text/Markup.h"
#include "engine/ui/text/Shaper.h"

namespace ruvo::ui {
namespace {

constexpr float kShrinkStep = 0.93f;
constexpr float kSmallestWrapped = 0.4f;
/// Lines carry some air above and below, which may stick out of the rect.
constexpr float kHeightTolerance = 0.4f; // of the size
constexpr float kWidthTolerance = 0.5f;  // units

} // namespace

/// The shapes of one wording and style, as last measured and as last fitted.
struct Text::Cache {
    std::string text;
    TextStyle style;
    bool wrap = false;
    std::optional<float> measuredWidth;
    ShapedText measured;
    std::optional<Vec2> fittedRoom;
    ShapedText fitted;
    float fittedScale = 1;

    const ShapedText& Measured(float width) {
        // A width of 0 stands for no wrapping, so an unwrapped text is shaped once for all widths.
        // The tolerance keeps rounding from breaking a line in a rect of exactly the measured
        // width.
        const float wrapWidth = wrap ? width + kWidthTolerance : 0;
        if (measuredWidth != wrapWidth) measured = Shape(text, style, wrapWidth);
        measuredWidth = wrapWidth;
        return measured;
    }
};

Text::Text(std::string content, const TextStyle& style) : TextStyle(style), text(std::move(content)) {}
// Defined here because unique_ptr needs the complete Cache to delete it.
Text::~Text() = default;

std::string Text::Plain() const { return markup ? StripMarkup(text) : text; }

Text::Cache& Text::Current() const {
    const TextStyle& style = *this;
    // The fields are public and written without notice, so each use compares them with the cached
    // copy.
    if (!cache_ || cache_->text != text || cache_->style != style || cache_->wrap != wrap) {
        cache_ = std::make_unique<Cache>();
        cache_->text = text;
        cache_->style = style;
        cache_->wrap = wrap;
    }
    return *cache_;
}

Vec2 Text::PreferredSize(float width) const { return Current().Measured(width).size; }

float Text::LineAnchor(const TextLine& line) const {
    if (align == TextAlign::Center) return 0.5f;
    return align == TextAlign::Right || (align == TextAlign::Natural && line.rightToLeft) ? 1 : 0;
}

Text::Fitted Text::FitInto(Vec2 room) const {
    Cache& cache = Current();
    const Vec2 limit{room.x + kWidthTolerance, room.y + kHeightTolerance * size};
    const auto scaleToFit = [limit](const ShapedText& shaped) {
        // Never above 1, so a text is not enlarged; Max avoids dividing by zero for an empty one.
        return Clamp01(Min(limit.x / Max(shaped.size.x, 1.0f), limit.y / Max(shaped.size.y, 1.0f)));
    };
    const ShapedText& full = cache.Measured(room.x);
    if (!shrink || scaleToFit(full) == 1) return {full, 1};
    if (!wrap) return {full, scaleToFit(full)};

    // Smaller glyphs leave room for longer lines, so each step wraps again at room.x / scale: at
    // 0.93 a room of 300 wraps at about 323. It stops once the text fits at that scale, or after
    // 13 steps, when the scale passes below 0.4.
    if (cache.fittedRoom != room) {
        float scale = 1;
        do {
            scale *= kShrinkStep;
            cache.fitted = Shape(text, *this, room.x / scale);
        } while (scaleToFit(cache.fitted) < scale && scale > kSmallestWrapped);
        // Text that still does not fit, such as one very long word, is scaled down further without
        // wrapping again.
        cache.fittedScale = Min(scale, scaleToFit(cache.fitted));
        cache.fittedRoom = room;
    }
    return {cache.fitted, cache.fittedScale};
}

} // namespace ruvo::ui
