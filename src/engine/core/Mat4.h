#pragma once

#include "engine/core/Quat.h"

namespace ruvo {

/// A 4x4 matrix stored column by column, as shaders take it.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    /// Scales, then rotates, then moves.
    static Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = kOne);

    Mat4 operator*(const Mat4& b) const;
    /// Of a matrix without projection. One that flattens space has none, and gives a matrix that maps all to zero.
    Mat4 AffineInverse() const;

    constexpr Vec3 Column(int index) const { return {m[index * 4], m[index * 4 + 1], m[index * 4 + 2]}; }
    constexpr Vec3 TransformVector(Vec3 v) const { return Column(0) * v.x + Column(1) * v.y + Column(2) * v.z; }
    constexpr Vec3 TransformPoint(Vec3 p) const { return TransformVector(p) + Column(3); }
};

} // namespace ruvo
