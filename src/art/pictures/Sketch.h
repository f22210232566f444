#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/text/TextStyle.h"

using cairo_t = struct _cairo;

namespace ruvo::art {

/// A plain colour, or colours spread evenly along a line or out from a centre.
struct Ink {
    std::vector<Color> colors;
    Vec2 from, to;
    float radius = 0; ///< above 0: round `from`

    Ink(Color color) : colors{color} {}
    static Ink Along(Vec2 from, Vec2 to, std::vector<Color> colors);
    static Ink Down(float top, float bottom, std::vector<Color> colors) {
        return Along({0, top}, {0, bottom}, std::move(colors));
    }
    static Ink Round(Vec2 centre, float radius, std::vector<Color> colors);
};

/// A vector drawing, 100 units high with y down. Add shapes to the path, then fill or stroke it:
///
///     s.Circle({50, 50}, 40).Fill(Ink::Down(10, 90, {light, dark}));
class Sketch {
public:
    Sketch(int width, int height);
    ~Sketch();
    Sketch(const Sketch&) = delete;
    Sketch& operator=(const Sketch&) = delete;

    Sketch& Circle(Vec2 centre, float radius) { return Ellipse(centre, {radius, radius}); }
    Sketch& Ellipse(Vec2 centre, Vec2 radii);
    /// Degrees clockwise from the top. It goes on from the path's last point, if there is one.
    Sketch& Arc(Vec2 centre, float radius, float from, float to);
    Sketch& Box(float x, float y, float width, float height, float radius = 0);
    Sketch& Polygon(std::initializer_list<Vec2> corners);
    Sketch& Star(Vec2 centre, float outer, float inner, int points = 5);
    /// Absolute moves, lines and curves: "M x y  L x y  Q cx cy x y  C ax ay bx by x y  Z".
    Sketch& Path(std::string_view commands);

    /// Each of these ends the path.
    void Fill(const Ink& ink);
    void Stroke(const Ink& ink, float width);
    /// Fills over a stroke of the same path: an outline outside the shape, which also rounds its corners.
    void Outlined(const Ink& fill, const Ink& outline, float width);
    /// Runs `draw` with everything cut to the path.
    void Inside(const std::function<void()>& draw);

    /// Runs `draw` with the origin moved, and scaled and turned clockwise about it.
    void At(Vec2 origin, float scale, float degrees, const std::function<void()>& draw);
    /// Runs `draw`, then again mirrored about the upright line at `x`.
    void Mirrored(float x, const std::function<void()>& draw);

    /// Centred text with the interface's markup, so also icons ("<icon=car>").
    void Text(std::string_view text, Vec2 centre, float size, const Ink& ink, ui::Font font = ui::Font::Display);
    /// A four-pointed glint.
    void Sparkle(Vec2 centre, float size);

    ui::Bitmap Pixels() const;

private:
    void Use(const Ink& ink);

    cairo_t* cairo_;
};

/// The sprite of that name, which `draw` paints on a sketch of so many pixels when it is first shown.
ui::Sprite Sketched(const std::string& name, int width, int height, std::function<void(Sketch&)> draw);
inline ui::Sprite Sketched(const std::string& name, std::function<void(Sketch&)> draw) {
    return Sketched(name, 256, 256, std::move(draw));
}

constexpr Color Lighter(Color color, float amount = 0.35f) { return Lerp(color, kWhite.WithAlpha(color.a), amount); }
constexpr Color Darker(Color color, float amount = 0.35f) { return Lerp(color, Color::Hex(0x140A1E, color.a), amount); }

} // namespace ruvo::art
