/*
 * Draws a model into an image with a small software rasteriser. Photo::Take first builds a Lens
 * that frames the solid shape, then one Coverage for the solid and one for the glass, both working
 * on a grid finer than the pixels. For each pixel it moves both bands to the row, looks up which
 * triangles the samples see, colours them through Shade or GroundShadow, and averages the result.
 * The Coverages keep references to their shapes and hold only one band of rows, so Reach has to
 * come before At or SurfaceAt for a row.
 */
#include "art/shape/Photo.h"

#include <utility>

#include "art/shape/Outline.h"
#include "engine/core/Lists.h"
#include "engine/render/Bounds.h"

namespace ruvo::art::shape {
namespace {

// Samples along each side of a pixel, so a pixel averages 2 * 2 = 4 of them.
constexpr int kOversampling = 2;
// A multiple of the oversampling, so that no pixel straddles two bands. If one did, its upper and
// lower samples would make Reach redraw the band back and forth for every pixel of that row.
constexpr int kBandRows = 16 * kOversampling;
constexpr float kMargin = 0.05f;

/// Looks at the subject from a few of its lengths away, and zooms until it fills the picture.
class Lens {
public:
    Vec3 eye, right, up, ahead;

    // Project serves twice here: first with the neutral zoom and shift to measure the subject,
    // then, once both are set, for the real picture. The measuring loop must therefore run before
    // either is assigned. Only the solid shape is measured, so glass that sticks out beyond it
    // does not widen the frame.
    Lens(const Photo& photo, Vec2 pictureSize) {
        Bounds bounds;
        for (const Shape::Vertex& vertex : photo.solid.vertices) bounds.Include(vertex.position);
        // The half turn is needed because yaw says where the viewer stands, while `ahead` points
        // from there back to the subject.
        const Quat turn = Quat::FromEuler(photo.pitch, photo.yaw + 180, 0);
        right = turn * kRight, up = turn * kUp, ahead = turn * kForward;
        // Twice the diagonal of the bounds keeps each solid vertex between 1.5 and 2.5 diagonals
        // deep, so Project never divides by zero or a negative depth for them.
        eye = bounds.Center() - ahead * (Length(bounds.Size()) * 2);

        Extent extent;
        for (const Shape::Vertex& vertex : photo.solid.vertices) {
            const Vec3 seen = Project(vertex.position);
            extent.Include({seen.x, seen.y});
        }
        const float room = photo.shadow.x > 0 ? 1 - 3 * kMargin : 1 - 2 * kMargin;
        // The smaller ratio makes both directions fit. A picture of 200 x 100 samples and an
        // extent of 0.4 x 0.1 give ratios of 500 and 1000; with a room of 0.9 the zoom is 450 and
        // the subject covers 180 x 45.
        zoom_ = room * Min(pictureSize.x / extent.Size().x, pictureSize.y / extent.Size().y);
        shift_ = pictureSize / 2 - extent.At(0.5f, 0.5f) * zoom_;
    }

    /// Pixels from the top left, and 1 / depth.
    Vec3 Project(Vec3 point) const {
        const Vec3 from = point - eye;
        const float nearness = 1 / Dot(from, ahead);
        // The up part is negated because picture rows count downwards. The third value is 1 /
        // depth, since that varies linearly across the picture, as Draw needs, while depth itself
        // does not.
        return {Dot(from, right) * nearness * zoom_ + shift_.x, -Dot(from, up) * nearness * zoom_ + shift_.y, nearness};
    }
    // The inverse of Project for a point at depth 1. The result is not of unit length, so the
    // caller normalises it.
    Vec3 Ray(int x, int y) const { return ahead + right * ((x - shift_.x) / zoom_) - up * ((y - shift_.y) / zoom_); }

private:
    float zoom_ = 1;
    Vec2 shift_;
};

/// Which triangle of a shape each sample sees, for one band of rows at a time, which is small enough to stay cached.
class Coverage {
public:
    struct Sample {
        // Zero stands for infinitely far, so whatever lies ahead of the eye beats it.
        float nearness = 0;
        int triangle = -1;
    };

    Coverage(const Shape& shape, const Lens& lens, int width) : shape_(shape), width_(width) {
        for (const Shape::Vertex& vertex : shape.vertices) seen_.push_back(lens.Project(vertex.position));
        for (int i = 0; i < Count(shape.triangles); ++i) {
            const Shape::Triangle& triangle = shape.triangles[i];
            // One corner is enough, as the product is the same for every point in the triangle's
            // plane. Triangles seen edge-on are dropped too.
            if (Dot(shape.FaceNormal(triangle), lens.eye - shape.vertices[triangle[0]].position) > 0)
                facing_.push_back(i);
        }
    }

    /// Moves the band so that it holds that row.
    void Reach(int y) {
        // The band starts at row -32, so that row 0 already lies past its end and the first call
        // always draws. Rows asked for from top to bottom cost one redraw per band; another order
        // gives the same samples but more redraws.
        if (y >= top_ && y < top_ + kBandRows) return;
        top_ = y;
        samples_.assign(width_ * kBandRows, {});
        for (const int triangle : facing_) Draw(triangle);
    }

    Sample At(int x, int y) const { return samples_[(y - top_) * width_ + x]; }

    /// The surface under a sample that sees one.
    Shape::Vertex SurfaceAt(int x, int y) const {
        // The sample must see a triangle, since -1 would index out of range. Weights of 0.25 and
        // 0.5 make `along` 0.75: the second and third corners are mixed at 2/3, then the first
        // with that at 0.75, which leaves shares of 0.25, 0.25 and 0.5. Gloss, metal and glow come
        // from the first corner, as Between does not mix them.
        const Shape::Triangle& triangle = shape_.triangles[At(x, y).triangle];
        const Vec2 toward = Weights(triangle, x, y);
        const auto& corners = shape_.vertices;
        const float along = toward.x + toward.y;
        return Between(corners[triangle[0]],
                       Between(corners[triangle[1]], corners[triangle[2]], along > 0 ? toward.y / along : 0), along);
    }

private:
    /// Of the second and the third corner.
    Vec2 Weights(const Shape::Triangle& triangle, int x, int y) const {
        const Vec3 a = seen_[triangle[0]], b = seen_[triangle[1]], c = seen_[triangle[2]];
        const Vec2 ab{b.x - a.x, b.y - a.y}, ac{c.x - a.x, c.y - a.y}, at{x + 0.5f - a.x, y + 0.5f - a.y};
        // Twice the signed area. Its sign cancels in the division, so the corners may run in
        // either direction. A triangle with next to no area gets zero weights, which means its
        // first corner.
        const float area = Cross(ab, ac);
        return std::abs(area) < 1e-6f ? Vec2{} : Vec2{Cross(at, ac), Cross(ab, at)} * (1 / area);
    }

    void Draw(int index) {
        const Shape::Triangle triangle = shape_.triangles[index];
        const Vec3 a = seen_[triangle[0]], b = seen_[triangle[1]], c = seen_[triangle[2]];
        const Vec3 low = Min(a, Min(b, c)), high = Max(a, Max(b, c));
        for (int y = Max(top_, int(low.y)); y <= Min(top_ + kBandRows - 1, int(high.y)); ++y) {
            // The row runs between the two edges that cross it.
            float left = high.x, right = low.x;
            for (const auto& [from, to] : {std::pair{a, b}, {b, c}, {c, a}}) {
                // Counting a corner that is exactly on the row to one side only makes a row cross
                // either two edges or none. It also skips level edges, for which InverseLerp would
                // divide by zero. With no crossing, left and right keep their swapped start values
                // and the span is empty.
                if ((from.y <= y + 0.5f) == (to.y <= y + 0.5f)) continue;
                const float x = Lerp(from.x, to.x, InverseLerp(from.y, to.y, y + 0.5f));
                left = Min(left, x), right = Max(right, x);
            }
            // Takes the samples whose centres lie in the span: 2.3 to 5.6 gives 2 to 5. The slight
            // excess lets both neighbours claim a centre on their shared edge, so no gap shows: at
            // an edge of 2.5 one triangle ends with sample 2 and the other starts with it.
            const int first = Max(0, int(left + 0.499f)), last = Min(width_ - 1, int(right + 0.501f) - 1);
            if (first > last) continue;
            Vec2 toward = Weights(triangle, first, y);
            // The weights change by the same amount from one sample to the next, so one difference
            // serves the whole row.
            const Vec2 step = Weights(triangle, first + 1, y) - toward;
            for (int x = first; x <= last; ++x, toward += step) {
                const float nearness = a.z + (b.z - a.z) * toward.x + (c.z - a.z) * toward.y;
                Sample& sample = samples_[(y - top_) * width_ + x];
                if (nearness > sample.nearness) sample = {nearness, index};
            }
        }
    }

    const Shape& shape_;
    int width_;
    int top_ = -kBandRows;
    std::vector<int> facing_; ///< the triangles that face the lens
    std::vector<Vec3> seen_;  ///< the vertices, projected
    std::vector<Sample> samples_;
};

/// How bright the studio is in a direction: a dark floor, a pale horizon and a soft box overhead.
float Studio(Vec3 direction) {
    // Straight down gives 0.04 and level 0.49. At a height of 0.7 the soft box brings it to about
    // 1.77, and straight up it is back at 0.27.
    const float horizon = SmoothStep(-0.03f, 0.03f, direction.y) * (1 - 0.75f * SmoothStep(0, 0.4f, direction.y));
    return 0.04f + 0.9f * horizon + 1.5f * SmoothStep(0.5f, 0.62f, direction.y) * SmoothStep(0.95f, 0.8f, direction.y);
}

/// Its alpha is the surface's density, raised where it mirrors the studio.
Color Shade(const Photo& photo, const Shape::Vertex& surface, const Lens& lens, Vec3 ray) {
    const auto& [position, normal, uv, coating] = surface;
    Color paint = coating.color;
    // A uv of exactly (0, 0) counts as none, which is what Shape::Of and the flat AddFace leave.
    // Values outside 0..1 take the texel at the border.
    if (photo.livery && uv != Vec2{}) {
        const Image& mask = *photo.livery;
        const Rgba texel = mask.At(int(Clamp01(uv.x) * (mask.width - 1)), int(Clamp01(uv.y) * (mask.height - 1)));
        paint = Lerp(paint, photo.liveryColor, texel.ToColor().a);
    }
    const Vec3 color{paint.r, paint.g, paint.b};

    const float facing = Clamp01(-Dot(ray, normal)), grazing = (1 - facing) * (1 - facing) * (1 - facing);
    // The ray mirrored at the surface. Both vectors must have unit length for this and for
    // `facing`.
    const float studio = Studio(ray + normal * (2 * facing));
    // The main light hangs above and to the left of the viewer and turns with the lens, so the
    // same side of the picture is lit at any yaw.
    const float key = Max(0.0f, Dot(normal, kUp * 0.7f - lens.ahead * 0.6f - lens.right * 0.38f));
    const float light = Lerp(0.3f + 0.14f * normal.y + 0.68f * key, 0.25f + 0.6f * studio, coating.metal * 0.5f);
    const float sheen = coating.gloss * coating.gloss * (0.035f + 0.3f * grazing) * studio;
    // Light is reckoned on squared colours and the root is taken at the end, roughly a gamma of 2.
    // Full glow replaces the light by a constant 1.3. Values may exceed 1 here; Take clamps them.
    const Vec3 lit = color * color * Lerp(light, 1.3f, coating.glow) + Vec3{0.92f, 0.96f, 1} * sheen;
    return {std::sqrt(lit.x), std::sqrt(lit.y), std::sqrt(lit.z), Min(1.0f, coating.color.a + sheen)};
}

/// How dark it is, 0..1.
float GroundShadow(const Photo& photo, const Lens& lens, Vec3 ray) {
    if (photo.shadow.x <= 0 || ray.y >= 0) return 0;
    // Follows the ray to the plane y = 0. From a height of 4 with ray.y at -0.5 the factor is -8,
    // so the point lies 8 along the ray.
    const Vec3 ground = lens.eye - ray * (lens.eye.y / ray.y) - photo.shadowCenter;
    // Measures from a box that is smaller than the shadow, and so softens its rim on both sides.
    // With a shadow.x of 2, halfway along z, it is fully dark up to x = 0.8 and gone at 1.3.
    const Vec2 outside{Max(0.0f, std::abs(ground.x) - photo.shadow.x / 2 + 0.35f),
                       Max(0.0f, std::abs(ground.z) - photo.shadow.y / 2 + 0.5f)};
    return 0.75f * SmoothStep(0.65f, 0.15f, Length(outside));
}

} // namespace

Image Photo::Take(int width, int height) const {
    const int across = width * kOversampling, down = height * kOversampling;
    const Lens lens(*this, {static_cast<float>(across), static_cast<float>(down)});
    Coverage solids(solid, lens, across), panes(glass, lens, across);

    const auto paneAt = [&](int x, int y) {
        // Glass counts only in front of the solid, and only its nearest triangle does: panes
        // behind one another do not add up.
        return panes.At(x, y).nearness > solids.At(x, y).nearness ? panes.At(x, y).triangle : -1;
    };
    const auto colorAt = [&](int x, int y) {
        const Vec3 ray = Normalized(lens.Ray(x, y));
        // Fades the shadow out towards the left, right and bottom borders, where it would
        // otherwise end in a hard line.
        const float fromEdge = SmoothStep(0, kMargin * down, Min(x, Min(across - 1 - x, down - 1 - y)));
        const Color behind = solids.At(x, y).triangle >= 0
                                 ? Shade(*this, solids.SurfaceAt(x, y), lens, ray)
                                 : kBlack.WithAlpha(GroundShadow(*this, lens, ray) * fromEdge);
        if (paneAt(x, y) < 0) return behind;
        const Color tint = Shade(*this, panes.SurfaceAt(x, y), lens, ray);
        return Lerp(behind, tint.WithAlpha(1), tint.a);
    };

    // Samples of one pixel that see the same triangles share their colour.
    return Image::Painted(width, height, [&](Vec2 uv) {
        constexpr int kSamples = kOversampling * kOversampling;
        // Matches no real pair, where -1 means nothing seen, so the first sample is always shaded.
        std::pair shaded{-2, -2};
        Color color;
        Vec3 light;
        float cover = 0;
        for (int sample = 0; sample < kSamples; ++sample) {
            const int x = int(uv.x * width) * kOversampling + sample % kOversampling;
            const int y = int(uv.y * height) * kOversampling + sample / kOversampling;
            solids.Reach(y);
            panes.Reach(y);
            const std::pair seen{solids.At(x, y).triangle, paneAt(x, y)};
            if (std::exchange(shaded, seen) != seen) color = colorAt(x, y);
            // Weighting by alpha keeps clear samples from darkening an edge. Two opaque red
            // samples and two clear ones sum to a light of 2 and a cover of 2: full red at alpha
            // 0.5.
            light += Min(Vec3{color.r, color.g, color.b}, kOne) * color.a;
            cover += color.a;
        }
        return cover > 0 ? Color{light.x / cover, light.y / cover, light.z / cover, cover / kSamples} : kClear;
    });
}

} // namespace ruvo::art::shape
