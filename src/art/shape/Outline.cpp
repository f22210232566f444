/*
 * Builds, clips and reshapes polygons given as lists of corners. KeepLeft cuts along one line;
 * Overlap and Inset repeat that cut for each edge of a convex outline, which they first wind
 * anticlockwise so that left means inside.
 */
#include "art/shape/Outline.h"

#include <algorithm>

namespace ruvo::art::shape {
namespace {

// The unit normal; left of a step along +x is +y.
Vec2 LeftOf(Vec2 from, Vec2 to) { return Normalized(Vec2{from.y - to.y, to.x - from.x}); }

} // namespace

Outline Rectangle(Vec2 low, Vec2 high) { return {low, {high.x, low.y}, high, {low.x, high.y}}; }

Outline Ellipse(Vec2 center, Vec2 radii, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        // The half step puts flat sides on the axes: four sides have corners at 45, 135, 225 and
        // 315 degrees.
        const float angle = 2 * kPi * (i + 0.5f) / sides;
        outline.push_back(center + radii * Vec2{std::cos(angle), std::sin(angle)});
    }
    return outline;
}

Outline Stroke(Vec2 from, Vec2 to, float width) {
    const Vec2 side = LeftOf(from, to) * (width / 2);
    return {from - side, to - side, to + side, from + side};
}

Outline Anticlockwise(Outline outline) {
    float area = 0;
    // Sums twice the signed area of a fan of triangles; a negative sum means clockwise.
    for (size_t i = 2; i < outline.size(); ++i) area += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    if (area < 0) std::reverse(outline.begin(), outline.end());
    return outline;
}

Outline KeepLeft(const Outline& outline, Vec2 from, Vec2 to) {
    constexpr float kShortestEdge = 1e-3f;
    Outline kept;
    const auto keep = [&kept](Vec2 point) {
        if (kept.empty() || Distance(kept.back(), point) > kShortestEdge) kept.push_back(point);
    };
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const float sideA = Cross(to - from, a - from), sideB = Cross(to - from, b - from);
        if (sideA >= 0) keep(a);
        // The edge crosses the line, so the crossing is added. Sides 3 and -1 put it at 3 / 4 of
        // the way; differing signs keep the divisor from being 0.
        if ((sideA >= 0) != (sideB >= 0)) keep(Lerp(a, b, sideA / (sideA - sideB)));
    }
    if (kept.size() > 1 && Distance(kept.front(), kept.back()) <= kShortestEdge) kept.pop_back();
    return kept;
}

Outline Overlap(Outline outline, const Outline& other) {
    const Outline edges = Anticlockwise(other);
    if (edges.size() < 3) return {};
    // Each edge cuts as an endless line, so `other` must be convex. Squares 0..2 and 1..3 leave
    // 1..2.
    for (size_t i = 0; i < edges.size(); ++i) outline = KeepLeft(outline, edges[i], edges[(i + 1) % edges.size()]);
    return outline;
}

Outline Inset(const Outline& outline, float distance) {
    if (outline.size() < 3) return {};
    const Outline edges = Anticlockwise(outline);
    const Extent extent(edges);
    // Starts from a larger box and cuts it by each edge moved inwards, so edges that vanish drop
    // out. A 10 unit square inset by 2 leaves 6, and by 6 nothing.
    Outline inner = Rectangle(extent.low - Vec2{1, 1}, extent.high + Vec2{1, 1});
    for (size_t i = 0; i < edges.size(); ++i) {
        const Vec2 from = edges[i], to = edges[(i + 1) % edges.size()];
        const Vec2 shift = LeftOf(from, to) * distance;
        inner = KeepLeft(inner, from + shift, to + shift);
    }
    return inner;
}

Outline Rounded(const Outline& outline, float reach) {
    constexpr float kBluntestCorner = -0.9f; // cosine of the inner angle
    Outline rounded;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 corner = outline[i];
        const Vec2 before = outline[(i + outline.size() - 1) % outline.size()] - corner;
        const Vec2 after = outline[(i + 1) % outline.size()] - corner;
        if (reach <= 0 || Dot(Normalized(before), Normalized(after)) < kBluntestCorner) {
            rounded.push_back(corner);
            continue;
        }
        // The 0.45 limit keeps cuts from both ends of an edge apart. For a right corner at 0 and
        // reach 2 the points are (2, 0), (0.54, 0.54) and (0, 2).
        const Vec2 in = before * Min(0.45f, reach / Length(before)), out = after * Min(0.45f, reach / Length(after));
        rounded.insert(rounded.end(), {corner + in, corner + (in + out) * 0.27f, corner + out});
    }
    return rounded;
}

Outline Placed(Outline outline, Vec2 scale, Vec2 offset) {
    // Scaling by one negative factor mirrors the outline and reverses its winding.
    for (Vec2& point : outline) point = point * scale + offset;
    return outline;
}

} // namespace ruvo::art::shape
