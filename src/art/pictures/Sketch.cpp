/*
 * Wraps a cairo context in a small drawing language and turns finished drawings into sprites.
 * Shape methods add to the context's current path and return the sketch for chaining; Fill,
 * Stroke, Outlined and Inside then use that path up. At, Mirrored and Inside run a callback under
 * a changed transform or clip and put the old state back afterwards. Sketched ties it together: it
 * keeps one lazy sprite for each name, whose painter builds a sketch, draws on it and copies out
 * the pixels.
 */
#include "art/pictures/Sketch.h"

#include <cairo.h>

#include <charconv>
#include <map>

#include "engine/ui/text/TextBitmap.h"

namespace ruvo::art {
namespace {

constexpr double kUnitsHigh = 100;

// Cairo measures angles from the right, and with y down they grow clockwise, so a quarter turn
// less makes 0 the top.
double Radians(float degreesFromTop) { return (degreesFromTop - 90) * kDegToRad; }

/// Takes the next point off the front of a path's text.
Vec2 TakePoint(std::string_view& text) {
    Vec2 point;
    for (float* value : {&point.x, &point.y}) {
        while (text.starts_with(' ')) text.remove_prefix(1);
        // from_chars skips no spaces itself, hence the loop above. Where no number follows, it
        // consumes nothing and leaves the value as it was.
        text.remove_prefix(std::from_chars(text.begin(), text.end(), *value).ptr - text.begin());
    }
    return point;
}

} // namespace

Ink Ink::Along(Vec2 from, Vec2 to, std::vector<Color> colors) {
    Ink ink(kWhite);
    ink.colors = std::move(colors);
    ink.from = from;
    ink.to = to;
    return ink;
}

Ink Ink::Round(Vec2 centre, float radius, std::vector<Color> colors) {
    // Both ends lie on the centre; it is the radius above 0 that makes Use choose a radial
    // gradient.
    Ink ink = Along(centre, centre, std::move(colors));
    ink.radius = radius;
    return ink;
}

Sketch::Sketch(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_ = cairo_create(surface);
    // The context holds its own reference, so the surface lives on until the destructor releases
    // the context.
    cairo_surface_destroy(surface);
    // Height sets the scale both ways, so units stay square: 256 pixels high gives 2.56 pixels a
    // unit, and a wider sketch gets more than 100 units across.
    cairo_scale(cairo_, height / kUnitsHigh, height / kUnitsHigh);
    cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
}

Sketch::~Sketch() { cairo_destroy(cairo_); }

Sketch& Sketch::Ellipse(Vec2 centre, Vec2 radii) {
    // A unit circle is added under a stretched transform. Restoring that before any stroke keeps
    // the line width even, while the path stays, as it is not part of the saved state. Neither
    // radius may be 0, since cairo rejects such a scale.
    cairo_save(cairo_);
    cairo_translate(cairo_, centre.x, centre.y);
    cairo_scale(cairo_, radii.x, radii.y);
    cairo_new_sub_path(cairo_);
    cairo_arc(cairo_, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cairo_);
    cairo_restore(cairo_);
    return *this;
}

Sketch& Sketch::Arc(Vec2 centre, float radius, float from, float to) {
    (to >= from ? cairo_arc : cairo_arc_negative)(cairo_, centre.x, centre.y, radius, Radians(from), Radians(to));
    return *this;
}

Sketch& Sketch::Box(float x, float y, float width, float height, float radius) {
    // These are the centres of the corner arcs; cairo joins one arc to the next with a straight
    // line. At radius 0 the arcs shrink to the corners themselves. The radius should not exceed
    // half the shorter side, or the centres change places.
    const float left = x + radius, right = x + width - radius, top = y + radius, bottom = y + height - radius;
    cairo_new_sub_path(cairo_);
    Arc({right, top}, radius, 0, 90).Arc({right, bottom}, radius, 90, 180);
    Arc({left, bottom}, radius, 180, 270).Arc({left, top}, radius, 270, 360);
    cairo_close_path(cairo_);
    return *this;
}

Sketch& Sketch::Polygon(std::initializer_list<Vec2> corners) {
    cairo_new_sub_path(cairo_);
    for (const Vec2 corner : corners) cairo_line_to(cairo_, corner.x, corner.y);
    cairo_close_path(cairo_);
    return *this;
}

Sketch& Sketch::Star(Vec2 centre, float outer, float inner, int points) {
    cairo_new_sub_path(cairo_);
    for (int i = 0; i < 2 * points; ++i) {
        // Corners alternate between the two radii, starting with an outer one at the top. Five
        // points make ten corners, 36 degrees apart.
        const double angle = Radians(180.0f * i / points), radius = i % 2 == 0 ? outer : inner;
        cairo_line_to(cairo_, centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
    }
    cairo_close_path(cairo_);
    return *this;
}

Sketch& Sketch::Path(std::string_view commands) {
    // The pen is known only within this text, so a Q needs an earlier M, L, C or Q in the same
    // call. Each segment needs its own letter; characters that are no command are skipped.
    Vec2 pen;
    while (!commands.empty()) {
        const char command = commands.front();
        commands.remove_prefix(1);
        if (command == 'M' || command == 'L') {
            pen = TakePoint(commands);
            (command == 'M' ? cairo_move_to : cairo_line_to)(cairo_, pen.x, pen.y);
        } else if (command == 'C' || command == 'Q') {
            Vec2 first = TakePoint(commands);
            Vec2 second = command == 'C' ? TakePoint(commands) : first;
            const Vec2 end = TakePoint(commands);
            if (command == 'Q') {
                // Cairo has only cubic curves. Moving both controls two thirds of the way to the
                // quadratic one gives the same curve: from (0, 0) by (30, 60) to (60, 0), they
                // become (20, 40) and (40, 40).
                first = Lerp(pen, first, 2.0f / 3);
                second = Lerp(end, second, 2.0f / 3);
            }
            cairo_curve_to(cairo_, first.x, first.y, second.x, second.y, end.x, end.y);
            pen = end;
        } else if (command == 'Z') {
            cairo_close_path(cairo_);
        }
    }
    return *this;
}

void Sketch::Use(const Ink& ink) {
    if (ink.colors.size() == 1) {
        const Color c = ink.colors.front();
        cairo_set_source_rgba(cairo_, c.r, c.g, c.b, c.a);
        return;
    }
    // Gradient points are read in the units in force now, so inside At an ink moves, scales and
    // turns with the shape. Three colours sit at 0, 0.5 and 1; a single colour has returned above,
    // which keeps the divisor from being 0.
    cairo_pattern_t* pattern =
        ink.radius > 0 ? cairo_pattern_create_radial(ink.from.x, ink.from.y, 0, ink.from.x, ink.from.y, ink.radius)
                       : cairo_pattern_create_linear(ink.from.x, ink.from.y, ink.to.x, ink.to.y);
    for (size_t i = 0; i < ink.colors.size(); ++i) {
        const Color c = ink.colors[i];
        cairo_pattern_add_color_stop_rgba(pattern, static_cast<double>(i) / (ink.colors.size() - 1), c.r, c.g, c.b,
                                          c.a);
    }
    cairo_set_source(cairo_, pattern);
    cairo_pattern_destroy(pattern);
}

void Sketch::Fill(const Ink& ink) {
    Use(ink);
    cairo_fill(cairo_);
}

void Sketch::Stroke(const Ink& ink, float width) {
    Use(ink);
    cairo_set_line_width(cairo_, width);
    cairo_stroke(cairo_);
}

void Sketch::Outlined(const Ink& fill, const Ink& outline, float width) {
    Use(outline);
    // Half of a stroke lies inside the shape, where the fill covers it. A width of 2 is stroked as
    // 4 and shows as 2; a translucent fill lets the inner half show through.
    cairo_set_line_width(cairo_, 2 * width);
    cairo_stroke_preserve(cairo_);
    Fill(fill);
}

void Sketch::Inside(const std::function<void()>& draw) {
    cairo_save(cairo_);
    cairo_clip(cairo_);
    draw();
    cairo_restore(cairo_);
}

void Sketch::At(Vec2 origin, float scale, float degrees, const std::function<void()>& draw) {
    cairo_save(cairo_);
    cairo_translate(cairo_, origin.x, origin.y);
    cairo_scale(cairo_, scale, scale);
    cairo_rotate(cairo_, degrees * kDegToRad);
    draw();
    cairo_restore(cairo_);
}

void Sketch::Mirrored(float x, const std::function<void()>& draw) {
    draw();
    cairo_save(cairo_);
    // Together with the flip this maps a point to 2 * x minus itself: about 50, 20 lands on 80.
    cairo_translate(cairo_, 2 * x, 0);
    cairo_scale(cairo_, -1, 1);
    draw();
    cairo_restore(cairo_);
}

void Sketch::Text(std::string_view text, Vec2 centre, float size, const Ink& ink, ui::Font font) {
    // Measures how many pixels a unit covers under the current scale and rotation, so that glyphs
    // are rasterised at their final size and stay sharp. Size 36 at 2.56 pixels a unit asks for 92
    // pixels.
    double across = 1, down = 0;
    cairo_user_to_device_distance(cairo_, &across, &down);
    const double pixelsPerUnit = std::hypot(across, down);
    ui::TextBitmap glyphs = ui::RasteriseText(text, {.font = font, .size = static_cast<float>(size * pixelsPerUnit)});
    // As a mask only the alpha counts, which is the last byte in both layouts.
    cairo_surface_t* mask = cairo_image_surface_create_for_data(glyphs.rgba.data(), CAIRO_FORMAT_ARGB32, glyphs.width,
                                                                glyphs.height, 4 * glyphs.width);
    cairo_save(cairo_);
    // Set before the move to the centre, so that a gradient is given in the caller's units and not
    // relative to the text.
    Use(ink);
    cairo_translate(cairo_, centre.x, centre.y);
    cairo_scale(cairo_, 1 / pixelsPerUnit, 1 / pixelsPerUnit);
    cairo_mask_surface(cairo_, mask, -glyphs.width / 2.0, -glyphs.height / 2.0);
    cairo_restore(cairo_);
    cairo_surface_destroy(mask);
}

void Sketch::Sparkle(Vec2 centre, float size) {
    // The shape reaches 1 unit each way, so size is half the glint's full width.
    At(centre, size, 0,
       [this] { Path("M 0 -1 Q 0.1 -0.1 1 0 Q 0.1 0.1 0 1 Q -0.1 0.1 -1 0 Q -0.1 -0.1 0 -1").Fill(kWhite); });
}

ui::Bitmap Sketch::Pixels() const {
    cairo_surface_t* surface = cairo_get_target(cairo_);
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    const unsigned char* bgra = cairo_image_surface_get_data(surface);
    ui::Bitmap bitmap{width, height, {bgra, bgra + 4 * width * height}};
    // Swaps blue and red to get from cairo's byte order to RGBA. The colours stay multiplied by
    // their alpha, as cairo stores them.
    for (size_t i = 0; i < bitmap.rgba.size(); i += 4) std::swap(bitmap.rgba[i], bitmap.rgba[i + 2]);
    return bitmap;
}

ui::Sprite Sketched(const std::string& name, int width, int height, std::function<void(Sketch&)> draw) {
    static std::map<std::string, ui::Sprite> sprites;
    // The name alone is the key: later calls with it get the first sprite, whatever size or
    // drawing they pass. Anything that changes the picture must therefore be part of the name.
    // Entries are not removed.
    ui::Sprite& sprite = sprites[name];
    if (!sprite) {
        sprite = ui::LazySprite([width, height, draw = std::move(draw)] {
            Sketch sketch(width, height);
            draw(sketch);
            return sketch.Pixels();
        });
    }
    return sprite;
}

} // namespace ruvo::art
