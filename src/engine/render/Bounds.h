#pragma once

#include "engine/core/Mat4.h"

namespace ruvo {

/// A box along the axes. A new one is empty.
struct Bounds {
    Vec3 min{1e30f, 1e30f, 1e30f};
    Vec3 max{-1e30f, -1e30f, -1e30f};

    static constexpr Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2, center + size / 2}; }

    constexpr bool Empty() const { return max.x < min.x; }
    constexpr Vec3 Center() const { return (min + max) / 2; }
    constexpr Vec3 Size() const { return max - min; }
    constexpr void Include(Vec3 point) { *this = {Min(min, point), Max(max, point)}; }
    constexpr void Include(const Bounds& other) { *this = {Min(min, other.min), Max(max, other.max)}; }
    /// Zero inside.
    float DistanceTo(Vec3 point) const { return Distance(point, Max(min, Min(max, point))); }

    /// The box around this one after it has been moved.
    Bounds Transformed(const Mat4& matrix) const {
        if (Empty()) return {};
        const auto reach = [&matrix](int axis, float size) {
            return Max(matrix.Column(axis), -matrix.Column(axis)) * size;
        };
        const Vec3 size = Size();
        return Around(matrix.TransformPoint(Center()), reach(0, size.x) + reach(1, size.y) + reach(2, size.z));
    }
};

} // namespace ruvo
