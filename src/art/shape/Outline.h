#pragma once

#include <vector>

#include "engine/core/Vec.h"

namespace ruvo::art::shape {

/// A convex polygon, in either direction.
using Outline = std::vector<Vec2>;

Outline Rectangle(Vec2 low, Vec2 high);
Outline Ellipse(Vec2 center, Vec2 radii, int sides = 12);
/// The rectangle that a line of that width covers.
Outline Stroke(Vec2 from, Vec2 to, float width);

/// The same polygon, anticlockwise: its inside is on the left of every edge.
Outline Anticlockwise(Outline outline);
/// The part on the left of the line through the two points.
Outline KeepLeft(const Outline& outline, Vec2 from, Vec2 to);
/// The part that lies in both.
Outline Overlap(Outline outline, const Outline& other);
Outline Inset(const Outline& outline, float distance);
/// Rounds each corner off, starting at most `reach` before it.
Outline Rounded(const Outline& outline, float reach);
/// Scales, then moves.
Outline Placed(Outline outline, Vec2 scale, Vec2 offset = {});

/// The smallest upright rectangle round some points.
struct Extent {
    Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};

    explicit Extent(const Outline& points = {}) {
        for (const Vec2 point : points) Include(point);
    }
    void Include(Vec2 point) {
        low = {Min(low.x, point.x), Min(low.y, point.y)};
        high = {Max(high.x, point.x), Max(high.y, point.y)};
    }
    bool Touches(const Extent& b) const {
        return low.x <= b.high.x && b.low.x <= high.x && low.y <= b.high.y && b.low.y <= high.y;
    }
    Vec2 Size() const { return high - low; }
    /// (0, 0) is the low corner and (1, 1) the high one.
    Vec2 At(float across, float up) const { return low + Size() * Vec2{across, up}; }
};

} // namespace ruvo::art::shape
