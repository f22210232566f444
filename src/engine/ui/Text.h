#pragma once

#include <array>
#include <optional>

#include "engine/ui/Rect.h"
#include "engine/ui/text/TextStyle.h"

namespace ruvo::ui {

struct ShapedText;
struct TextLine;

/// Natural is left for Latin and right for Persian, by what the text says.
enum class TextAlign { Left, Center, Right, Natural };
enum class VerticalAlign { Top, Middle, Bottom };

/// Words in its Rect, shaped only when they are shown. It reads <color=name|#RRGGBB>, <size=N>, <br> and <icon=name>,
/// joins and orders Persian, and shrinks rather than leave its rect.
class Text final : public Component, public TextStyle {
public:
    explicit Text(std::string content = {}, const TextStyle& style = {});
    ~Text() override;

    std::string text;
    Color color;
    /// Top left, top right, bottom left, bottom right, over the whole text; multiplies `color`.
    std::optional<std::array<Color, 4>> corners;
    Color shadow = kClear; ///< a drop shadow, for words over the 3D scene
    TextAlign align = TextAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wrap = false;
    bool shrink = true;

    /// The words as a reader sees them: no tags and no icons.
    std::string Plain() const;
    /// The room it takes at its full size when lines may be `width` long.
    Vec2 PreferredSize(float width) const;

    struct Fitted {
        const ShapedText& shaped;
        float scale;
    };
    /// Its glyphs, and the factor that brings them into a rect of that size.
    Fitted FitInto(Vec2 room) const;
    /// Where a line stands in the width of the rect: 0 left, 1 right.
    float LineAnchor(const TextLine& line) const;

private:
    struct Cache;
    Cache& Current() const;

    mutable std::unique_ptr<Cache> cache_;
};

/// Writes a text that may be absent.
inline void SetText(Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

} // namespace ruvo::ui
