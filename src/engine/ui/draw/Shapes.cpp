/*
 * Builds the triangles of an image: a box with optional rounding, softness, halo, border,
 * gradient, lean and partial fill, or an arc. Box shapes are made of rings, outlines at different
 * insets that have equally many vertices, so that neighbouring rings can be joined point by point.
 * Edges are smoothed in the mesh itself, by letting alpha fall to 0 between two rings about a
 * pixel apart. The steps share the box, clip and corner settings, which must therefore be settled
 * before the first ring.
 */
#include "engine/ui/draw/Shapes.h"

namespace ruvo::ui {
namespace {

/// Square pixels below which a flat shape may ride in a batch of glyphs rather than start its own.
constexpr float kSmallShape = 6000;
/// How a halo or a soft edge fades, from solid to nothing in even steps.
constexpr float kHaloFade[] = {1, 0.42f, 0.12f, 0};
constexpr float kSoftFade[] = {1, 0.84f, 0.5f, 0.16f, 0};

/// A closed line of vertices round a shape.
struct Ring {
    std::uint32_t first = 0, count = 0;

    // Wraps round, so the last vertex is followed by the first and the outline closes.
    std::uint32_t At(std::uint32_t i) const { return first + i % count; }
};

class ImageMesher {
public:
    ImageMesher(DrawList& list, const Image& image, const Placement& placement, Vec2 spriteSize)
        : list_(list),
          image_(image),
          placement_(placement),
          pixel_(1 / placement.PixelsPerUnit()),
          textured_(spriteSize.x > 0),
          box_{0, 0, placement.size.x, placement.size.y},
          pictureBox_(box_),
          clip_(placement.clip) {
        if (textured_ && image.fit != Image::Fit::Stretch) FitPicture(spriteSize);
        // Kept from before the fill cuts the box, so that a gradient spans the full shape and does
        // not squeeze together as the fill shrinks.
        whole_ = box_;
    }

    void Add() {
        if (image_.fillMode == FillMode::Radial) return AddArc();
        CutToFill();
        if (box_.Empty()) return;
        const float half = Min(box_.width, box_.height) / 2;
        radius_ = Min(image_.radius, half);
        softness_ = Min(image_.softness, half);
        const float roundest = Max(radius_, softness_) + image_.shadow / 2;
        // Corners get finer with the square root of their radius in pixels: 16 gives 4 segments
        // and 100 gives 11, within 2 to 16. All rings of the shape share this number.
        segments_ = roundest > 0 ? Clamp(static_cast<int>(std::sqrt(roundest / pixel_) * 1.1f), 2, 16) : 0;
        if (image_.shadow > 0) AddHalo();
        if (image_.color.a > 0 || (image_.gradient && image_.gradient->a > 0)) AddBody();
        if (image_.border > 0) AddBorder();
    }

private:
    void FitPicture(Vec2 spriteSize) {
        const float across = box_.width / spriteSize.x, down = box_.height / spriteSize.y;
        // A 200 by 100 sprite in a 100 by 100 box becomes 100 by 50 with Contain; otherwise it
        // stays 200 by 100 and sticks out at the sides.
        const Vec2 size = spriteSize * (image_.fit == Image::Fit::Contain ? Min(across, down) : Max(across, down));
        const Vec2 corner = (box_.Size() - size) * image_.gravity;
        pictureBox_ = {corner.x, corner.y, size.x, size.y};
        // Shrinks the shape to a contained picture, while a covering one leaves the box as it is
        // and is cropped by its uv.
        box_ = box_.Intersection(pictureBox_);
    }

    void CutToFill() {
        if (image_.Fill() >= 1) return;
        const FillMode mode = image_.fillMode;
        const bool sideways = mode == FillMode::FromLeft || mode == FillMode::FromRight;
        Box cut = box_;
        float& extent = sideways ? cut.width : cut.height;
        // A width of 200 filled to 0.25 misses 150 and keeps 50; from the right, the cut box also
        // moves by 150.
        const float missing = extent * (1 - image_.Fill());
        extent -= missing;
        if (mode == FillMode::FromRight) cut.x += missing;
        if (mode == FillMode::FromBottom) cut.y += missing;
        // A rounded shape cut short would be rounded again at its new end, which makes a low fill a blob. Drawn
        // whole and clipped, it keeps its height and its first end, and stops at a clean edge.
        const bool rounded = image_.radius > 0 || image_.softness > 0 || image_.shadow > 0;
        // The clip is an upright rectangle in pixels, so a leaning or turned shape cannot use it
        // and has its box cut instead.
        if (rounded && extent > 0 && image_.skew == 0 && placement_.toPixels.Upright()) {
            clip_ = clip_.Intersection(placement_.toPixels.Bounds(cut));
            // An empty box makes Add stop before it builds anything.
            if (clip_.Empty()) box_ = {};
            return;
        }
        box_ = cut;
    }

    void UseFlat() {
        // The limit is in square pixels and the box in units: with two pixels to the unit, it
        // comes to 1500 square units.
        if (box_.width * box_.height < kSmallShape * pixel_ * pixel_) return list_.UseFlatOrGlyphs(clip_);
        list_.Use({}, clip_);
    }

    void UseBody() {
        if (!textured_) return UseFlat();
        list_.Use({DrawList::Source::Kind::Sprite, 0, image_.sprite.get()}, clip_);
    }

    Color BodyColor(Vec2 p) const {
        if (!image_.gradient) return image_.color;
        const float t = image_.sideways ? (p.x - whole_.x) / whole_.width : (p.y - whole_.y) / whole_.height;
        return Lerp(image_.color, *image_.gradient, t);
    }

    std::uint32_t AddVertex(Vec2 p, Color color, float alpha, bool mapped) {
        const Vec2 uv =
            mapped ? Vec2{(p.x - pictureBox_.x) / pictureBox_.width, (p.y - pictureBox_.y) / pictureBox_.height}
                   : Vec2{};
        // Moved after colour and uv are taken, so both lean with the shape. A skew of 0.2 shifts a
        // point 50 above the centre by 10 to the right.
        p.x += image_.skew * (whole_.Center().y - p.y);
        return list_.AddVertex(placement_.toPixels.Point(p), uv, color.WithAlpha(color.a * alpha) * placement_.tint);
    }

    /// The outline moved inwards by `inset`, in the body's colours unless `plain` gives one.
    Ring AddRing(float inset, float alpha, const Color* plain = nullptr) {
        // An inset beyond the middle would turn the outline inside out.
        inset = Min(inset, Min(box_.width, box_.height) / 2);
        // A negative inset enlarges the radius, so a ring outside the shape stays parallel to it,
        // and a sharp box gets a rounded halo.
        const float radius = segments_ > 0 ? Max(Max(radius_, softness_) - inset, 0.0f) : 0;
        const Box inner = box_.Inset(inset + radius);
        const Vec2 centres[] = {
            {inner.Right(), inner.y}, {inner.Right(), inner.Bottom()}, {inner.x, inner.Bottom()}, {inner.x, inner.y}};
        const float step = segments_ > 0 ? kPi / 2 / segments_ : 0;
        const Vec2 turn{std::cos(step), std::sin(step)};
        const Ring ring{static_cast<std::uint32_t>(list_.vertices.size()),
                        static_cast<std::uint32_t>(4 * (segments_ + 1))};
        // Starts straight up at the top right corner and goes clockwise, a quarter turn for each
        // corner.
        Vec2 start{0, -1};
        for (const Vec2 centre : centres) {
            Vec2 out = start;
            for (int i = 0; i <= segments_; ++i) {
                const Vec2 p = centre + out * radius;
                AddVertex(p, plain ? *plain : BodyColor(p), alpha, textured_ && !plain);
                out = {out.x * turn.x - out.y * turn.y, out.x * turn.y + out.y * turn.x};
            }
            // Each corner starts from an exact direction, so rounding errors of the repeated turns
            // do not add up.
            start = {-start.y, start.x};
        }
        return ring;
    }

    /// Fills the strip between two rings, and hands the second on.
    Ring Join(Ring from, Ring to) {
        for (std::uint32_t i = 0; i < from.count; ++i)
            list_.AddQuad(from.At(i), from.At(i + 1), to.At(i + 1), to.At(i));
        return to;
    }

    /// In level bands between the two sides, which keeps the triangles from growing long and thin.
    void FillInside(Ring ring) {
        // One index runs down the right side from the top, the other up the count on the left. A
        // plain box of four vertices gives the single quad 0, 1, 2, 3.
        for (std::uint32_t right = 0, left = ring.count - 1; right + 1 < left; ++right, --left) {
            list_.AddQuad(ring.At(right), ring.At(right + 1), ring.At(left - 1), ring.At(left));
        }
    }

    template <size_t kSteps>
    void FadeOut(Ring ring, float from, float to, const float (&fade)[kSteps], const Color* plain) {
        // The ring passed in stands for the first fade value. A softness of 8 adds rings at insets
        // 6, 4, 2 and 0, with alphas 0.84, 0.5, 0.16 and 0.
        for (size_t i = 1; i < kSteps; ++i)
            ring = Join(ring, AddRing(Lerp(from, to, i / (kSteps - 1.0f)), fade[i], plain));
    }

    void AddHalo() {
        UseFlat();
        // The middle is left unfilled, so a translucent body does not show the shadow colour
        // through it.
        FadeOut(AddRing(pixel_ / 2, 1, &image_.shadowColor), 0, -image_.shadow, kHaloFade, &image_.shadowColor);
    }

    void AddBody() {
        UseBody();
        const bool straightEdges = radius_ == 0 && softness_ == 0 && image_.skew == 0 && placement_.toPixels.Upright();
        const bool thin = Min(box_.width, box_.height) < 3 * pixel_;
        // Upright straight edges do without smoothing and take one quad. Boxes under three pixels
        // thick go on to the smoothed path.
        if (straightEdges && !thin) return FillInside(AddRing(0, 1));
        const Ring solid = AddRing(Max(softness_, pixel_ / 2), 1);
        FillInside(solid);
        if (softness_ > 0) return FadeOut(solid, softness_, 0, kSoftFade, nullptr);
        // Alpha falls from half a pixel inside the edge to half a pixel outside, which centres the
        // ramp on the edge.
        Join(solid, AddRing(-pixel_ / 2, 0));
    }

    void AddBorder() {
        UseFlat();
        const Color* color = &image_.borderColor;
        const float width = image_.border;
        // A border thinner than a pixel keeps a pixel's breadth and gets fainter instead: 0.4
        // pixels gives an alpha of 0.4.
        Ring ring = Join(AddRing(-pixel_ / 2, 0, color), AddRing(pixel_ / 2, Min(width / pixel_, 1.0f), color));
        // A border of 3 pixels is solid from 0.5 to 2.5 and gone at 3.5; narrower ones need no
        // solid band.
        if (width > 1.5f * pixel_) ring = Join(ring, AddRing(width - pixel_ / 2, 1, color));
        Join(ring, AddRing(Max(width, pixel_) + pixel_ / 2, 0, color));
    }

    void AddArc() {
        const float sweep = image_.arcSweep * image_.Fill();
        if (sweep == 0) return;
        UseBody();
        const float outer = Min(box_.width, box_.height) / 2;
        const float inner = image_.arcWidth > 0 ? Max(outer - image_.arcWidth, 0.0f) : 0;
        const float half = pixel_ / 2;
        // Each spoke has four points, from clear to solid at the inner edge and back to clear at
        // the outer. Without a hole the first two meet at the centre.
        const float radii[] = {Max(inner - half, 0.0f), inner > 0 ? inner + half : 0, outer - half, outer + half};
        const float alphas[] = {0, 1, 1, 0};
        // A quarter circle with a radius of 100 pixels takes 11 steps, a full one 44.
        const int steps = Max(static_cast<int>(std::abs(sweep) / 90 * std::sqrt(outer / pixel_) * 1.1f), 2);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            const float angle = (image_.arcStart + sweep * t) * kDegToRad;
            // Angles count from the top, and positive ones go clockwise.
            const Vec2 out{std::sin(angle), -std::cos(angle)};
            // Scaled by the fill, so a half-filled arc ends halfway through the gradient and
            // colours stay in place as it grows.
            const Color color = Lerp(image_.color, image_.gradient.value_or(image_.color), t * image_.Fill());
            for (int i = 0; i < 4; ++i) {
                const std::uint32_t v = AddVertex(box_.Center() + out * radii[i], color, alphas[i], textured_);
                // With four vertices to a spoke, v - 4 is the same point on the spoke before, so
                // nothing else may be added in between.
                if (step > 0 && i > 0) list_.AddQuad(v, v - 1, v - 5, v - 4);
            }
        }
    }

    DrawList& list_;
    const Image& image_;
    const Placement& placement_;
    float pixel_; ///< in canvas units
    bool textured_;
    Box box_;        ///< the filled part
    Box pictureBox_; ///< where the whole picture would lie
    Box clip_;       ///< pixels; narrowed to the filled part of a rounded shape
    Box whole_;
    float radius_ = 0, softness_ = 0;
    int segments_ = 0; ///< of each corner
};

} // namespace

void AddImage(DrawList& list, const Image& image, const Placement& placement, Vec2 spriteSize) {
    // Also keeps the mesher from dividing by a scale of zero when it works out the size of a
    // pixel.
    if (placement.PixelsPerUnit() > 0 && placement.size.x > 0 && placement.size.y > 0) {
        ImageMesher(list, image, placement, spriteSize).Add();
    }
}

} // namespace ruvo::ui
