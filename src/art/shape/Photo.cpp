#include "art/shape/Photo.h"

#include "art/shape/Outline.h"
#include "engine/render/Bounds.h"

namespace ruvo::art::shape {
namespace {

constexpr int kOversampling = 2;
constexpr float kMargin = 0.05f;

/// Looks at the subject from a few of its lengths away, and zooms until it fills the picture.
class Lens {
public:
    Vec3 eye, right, up, ahead;

    Lens(const Photo& photo, Vec2 pictureSize) {
        Bounds bounds;
        for (const Shape::Vertex& vertex : photo.solid.vertices) bounds.Include(vertex.position);
        const Quat turn = Quat::FromEuler(photo.pitch, photo.yaw + 180, 0);
        right = turn * kRight, up = turn * kUp, ahead = turn * kForward;
        eye = bounds.Center() - ahead * (Length(bounds.Size()) * 2);

        Extent extent;
        for (const Shape::Vertex& vertex : photo.solid.vertices) {
            const Vec3 seen = Project(vertex.position);
            extent.Include({seen.x, seen.y});
        }
        const float room = photo.shadow.x > 0 ? 1 - 3 * kMargin : 1 - 2 * kMargin;
        zoom_ = room * Min(pictureSize.x / extent.Size().x, pictureSize.y / extent.Size().y);
        shift_ = pictureSize / 2 - extent.At(0.5f, 0.5f) * zoom_;
    }

    /// Pixels from the top left, and 1 / depth.
    Vec3 Project(Vec3 point) const {
        const Vec3 from = point - eye;
        const float nearness = 1 / Dot(from, ahead);
        return {Dot(from, right) * nearness * zoom_ + shift_.x, -Dot(from, up) * nearness * zoom_ + shift_.y, nearness};
    }
    Vec3 Ray(int x, int y) const { return ahead + right * ((x - shift_.x) / zoom_) - up * ((y - shift_.y) / zoom_); }

private:
    float zoom_ = 1;
    Vec2 shift_;
};

/// What a pixel sees of a shape.
struct Sample {
    float nearness = 0;
    const Shape::Triangle* triangle = nullptr;
    float b = 0, c = 0; ///< the weights of its second and third corner
};

std::vector<Sample> Rasterise(const Shape& shape, const Lens& lens, int width, int height) {
    std::vector<Sample> samples(static_cast<size_t>(width) * height);
    for (const Shape::Triangle& triangle : shape.triangles) {
        if (Dot(shape.FaceNormal(triangle), lens.eye - shape.vertices[triangle[0]].position) <= 0) continue;
        const auto corner = [&](int i) { return lens.Project(shape.vertices[triangle[i]].position); };
        const Vec3 a = corner(0), b = corner(1), c = corner(2), low = Min(a, Min(b, c)), high = Max(a, Max(b, c));
        const Vec2 ab{b.x - a.x, b.y - a.y}, ac{c.x - a.x, c.y - a.y};
        if (std::abs(Cross(ab, ac)) < 1e-6f) continue;
        const float perArea = 1 / Cross(ab, ac);
        for (int y = Max(0, int(low.y)); y <= Min(height - 1, int(high.y)); ++y) {
            for (int x = Max(0, int(low.x)); x <= Min(width - 1, int(high.x)); ++x) {
                const Vec2 at{x + 0.5f - a.x, y + 0.5f - a.y};
                const float toB = Cross(at, ac) * perArea, toC = Cross(ab, at) * perArea;
                if (toB < 0 || toC < 0 || toB + toC > 1) continue;
                const float nearness = a.z + (b.z - a.z) * toB + (c.z - a.z) * toC;
                Sample& sample = samples[y * width + x];
                if (nearness > sample.nearness) sample = {nearness, &triangle, toB, toC};
            }
        }
    }
    return samples;
}

/// How bright the studio is in a direction: a dark floor, a pale horizon and a soft box overhead.
float Studio(Vec3 direction) {
    const float horizon = SmoothStep(-0.03f, 0.03f, direction.y) * (1 - 0.75f * SmoothStep(0, 0.4f, direction.y));
    return 0.04f + 0.9f * horizon + 1.5f * SmoothStep(0.5f, 0.62f, direction.y) * SmoothStep(0.95f, 0.8f, direction.y);
}

/// Its alpha is the surface's density, raised where it mirrors the studio.
Color Shade(const Photo& photo, const Shape& shape, const Sample& sample, const Lens& lens, Vec3 ray) {
    const auto corner = [&](int i) -> const Shape::Vertex& { return shape.vertices[(*sample.triangle)[i]]; };
    const auto blend = [&](auto of) {
        return of(corner(0)) * (1 - sample.b - sample.c) + of(corner(1)) * sample.b + of(corner(2)) * sample.c;
    };
    const Vec3 normal = Normalized(blend([](const Shape::Vertex& v) { return v.normal; }));
    Vec3 color = blend([](const Shape::Vertex& v) {
        return Vec3{v.coating.color.r, v.coating.color.g, v.coating.color.b};
    });
    const Coating& coating = corner(0).coating;
    if (photo.livery && corner(0).uv != Vec2{}) {
        const Vec2 uv = blend([](const Shape::Vertex& v) { return v.uv; });
        const Image& mask = *photo.livery;
        const Rgba texel = mask.At(int(Clamp01(uv.x) * (mask.width - 1)), int(Clamp01(uv.y) * (mask.height - 1)));
        color = Lerp(color, {photo.liveryColor.r, photo.liveryColor.g, photo.liveryColor.b}, texel.ToColor().a);
    }

    const float facing = Clamp01(-Dot(ray, normal)), grazing = (1 - facing) * (1 - facing) * (1 - facing);
    const float studio = Studio(ray + normal * (2 * facing));
    const float key = Max(0.0f, Dot(normal, kUp * 0.7f - lens.ahead * 0.6f - lens.right * 0.38f));
    const float light = Lerp(0.3f + 0.14f * normal.y + 0.68f * key, 0.25f + 0.6f * studio, coating.metal * 0.5f);
    const float sheen = coating.gloss * coating.gloss * (0.035f + 0.3f * grazing) * studio;
    const Vec3 lit = color * color * Lerp(light, 1.3f, coating.glow) + Vec3{0.92f, 0.96f, 1} * sheen;
    return {std::sqrt(lit.x), std::sqrt(lit.y), std::sqrt(lit.z), Min(1.0f, coating.color.a + sheen)};
}

Color GroundShadow(const Photo& photo, const Lens& lens, Vec3 ray) {
    if (photo.shadow.x <= 0 || ray.y >= 0) return kClear;
    const Vec3 ground = lens.eye - ray * (lens.eye.y / ray.y) - photo.shadowCenter;
    const Vec2 outside{Max(0.0f, std::abs(ground.x) - photo.shadow.x / 2 + 0.35f),
                       Max(0.0f, std::abs(ground.z) - photo.shadow.y / 2 + 0.5f)};
    return kBlack.WithAlpha(0.75f * SmoothStep(0.65f, 0.15f, Length(outside)));
}

} // namespace

Image Photo::Take(int width, int height) const {
    Image image(width * kOversampling, height * kOversampling);
    const Lens lens(*this, {static_cast<float>(image.width), static_cast<float>(image.height)});
    const std::vector<Sample> solids = Rasterise(solid, lens, image.width, image.height);
    const std::vector<Sample> panes = Rasterise(glass, lens, image.width, image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Sample &seen = solids[y * image.width + x], &pane = panes[y * image.width + x];
            const Vec3 ray = Normalized(lens.Ray(x, y));
            Color color = seen.triangle ? Shade(*this, solid, seen, lens, ray) : GroundShadow(*this, lens, ray);
            if (pane.nearness > seen.nearness) {
                const Color tint = Shade(*this, glass, pane, lens, ray);
                color = Lerp(color, tint.WithAlpha(1), tint.a);
            }
            image.At(x, y) = color;
        }
    }
    return image.Resized(width, height);
}

} // namespace ruvo::art::shape
