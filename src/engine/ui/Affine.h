#pragma once

#include "engine/ui/Place.h"

namespace ruvo::ui {

/// A 2D transform: the images of the two axes and of the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Point(Vec2 p) const { return origin + Direction(p); }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
    bool Upright() const { return xAxis.y == 0 && yAxis.x == 0; }
    /// The point that maps to `p`; far away when the transform has collapsed.
    Vec2 InversePoint(Vec2 p) const;
    /// The upright box round the image of `box`.
    Box Bounds(const Box& box) const;
};

} // namespace ruvo::ui
