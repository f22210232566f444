#pragma once

#include "engine/core/Vec.h"

namespace ruvo {

/// A rotation. Angles are degrees: positive about y turns right, about x puts the nose down, about z lifts the right.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    /// R = Ry(yaw) Rx(pitch) Rz(roll).
    static Quat FromEuler(float pitch, float yaw, float roll);
    static Quat FromEuler(Vec3 angles) { return FromEuler(angles.x, angles.y, angles.z); }
    static Quat FromAxisAngle(Vec3 axis, float degrees);
    /// Turns +z to `forward`, keeping +y as near to `up` as it can. No rotation for a zero `forward`.
    static Quat Facing(Vec3 forward, Vec3 up = kUp);
    /// The shortest rotation that takes one direction to another.
    static Quat FromTo(Vec3 from, Vec3 to);

    /// Pitch, yaw and roll, each in 0..360; the pitch stays within 90 of level, so upside down reads as roll 180.
    Vec3 Euler() const;
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }

    constexpr Quat operator*(Quat b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 twice = Cross(axis, v) * 2;
        return v + twice * w + Cross(axis, twice);
    }
    constexpr bool operator==(const Quat&) const = default;
};

Quat Normalized(Quat q);
/// Normalised linear blend along the shorter way.
Quat Lerp(Quat from, Quat to, float t);
/// Blend at constant angular speed along the shorter way.
Quat Slerp(Quat from, Quat to, float t);
/// 0..180 degrees.
float AngleBetween(Quat a, Quat b);

} // namespace ruvo
