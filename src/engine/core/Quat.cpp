/*
 * Makes rotations from angles, axes and directions, reads them back as angles, and blends them.
 * The formulas expect unit quaternions, so inexact results pass through `Normalized`, which turns
 * one of almost no length into no rotation. A quaternion and its negative are the same rotation,
 * so the blends and `AngleBetween` discard the sign to take the shorter way.
 */
#include "engine/core/Quat.h"

namespace ruvo {
namespace {

float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

Quat Mix(Quat a, float weightA, Quat b, float weightB) {
    return Normalized(Quat{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                           a.w * weightA + b.w * weightB});
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // The cross product vanishes for parallel vectors, so a steep direction is crossed with
    // forward instead of up.
    return Normalized(Cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

/// From three orthonormal axes, dividing by the largest component for precision.
Quat FromAxes(Vec3 r, Vec3 u, Vec3 f) {
    // For a half turn about y the trace is -1 and u.y is largest, giving (0, 4, 0, 0), normalised
    // to (0, 1, 0, 0).
    if (const float trace = r.x + u.y + f.z; trace > 0)
        return Normalized(Quat{u.z - f.y, f.x - r.z, r.y - u.x, 1 + trace});
    if (r.x >= u.y && r.x >= f.z) return Normalized(Quat{1 + r.x - u.y - f.z, r.y + u.x, r.z + f.x, u.z - f.y});
    if (u.y > f.z) return Normalized(Quat{u.x + r.y, 1 + u.y - r.x - f.z, f.y + u.z, f.x - r.z});
    return Normalized(Quat{f.x + r.z, f.y + u.z, 1 + f.z - r.x - u.y, r.y - u.x});
}

} // namespace

Quat Quat::FromAxisAngle(Vec3 axis, float degrees) {
    const float half = degrees * kDegToRad / 2;
    const Vec3 part = Normalized(axis) * std::sin(half);
    // With a zero axis only w would remain, 0.71 at 90 degrees, which is not a unit quaternion.
    return part == Vec3{} ? Quat{} : Quat{part.x, part.y, part.z, std::cos(half)};
}

Quat Quat::FromEuler(float pitch, float yaw, float roll) {
    return FromAxisAngle(kUp, yaw) * FromAxisAngle(kRight, pitch) * FromAxisAngle(kForward, roll);
}

Quat Quat::Facing(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3{}) return {};
    const Vec3 right = Normalized(Cross(up, forward));
    // `forward` lies along `up`, which leaves the right axis undefined.
    if (right == Vec3{}) return FromTo(kForward, forward);
    return FromAxes(right, Cross(forward, right), forward);
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = ruvo::Dot(from, to);
    // For opposite directions both the cross product and 1 + cosine vanish, and any perpendicular
    // axis serves.
    if (cosine < -0.999999f) return FromAxisAngle(AnyPerpendicular(from), 180);
    const Vec3 axis = Cross(from, to);
    // Normalising halves the angle: at 90 degrees the axis has length 1 and w is 1, so both become
    // 0.71, the sine and cosine of 45.
    return Normalized(Quat{axis.x, axis.y, axis.z, 1 + cosine});
}

Vec3 Quat::Euler() const {
    const Vec3 right = *this * kRight, up = *this * kUp, forward = *this * kForward;
    const float level = Length(Flat(forward));
    const float pitch = std::atan2(-forward.y, level);
    // Pointing straight up or down, yaw and roll are one turn: call all of it yaw.
    const bool vertical = level < 1e-4f;
    const float yaw = vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    // Both heights carry the same factor, the cosine of the pitch, which cancels.
    const float roll = vertical ? 0 : std::atan2(right.y, up.y);
    const auto degrees = [](float radians) {
        constexpr float kNoise = 1e-6f; // so that rounding below zero does not read as 360
        return std::abs(radians) < kNoise ? 0.0f : Wrap(radians * kRadToDeg, 360);
    };
    return {degrees(pitch), degrees(yaw), degrees(roll)};
}

Quat Normalized(Quat q) {
    const float length = std::sqrt(Dot(q, q));
    return length > 1e-9f ? Quat{q.x / length, q.y / length, q.z / length, q.w / length} : Quat{};
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    return Mix(from, 1 - t, to, t * Sign1(Dot(from, to)));
}

Quat Slerp(Quat from, Quat to, float t) {
    const float cosine = Dot(from, to);
    // At small angles both sine weights approach zero; this covers turns under about 3.6 degrees.
    if (std::abs(cosine) > 0.9995f) return Lerp(from, to, t);
    t = Clamp01(t);
    const float angle = std::acos(std::abs(cosine));
    // The usual division by the sine of the angle is left to the normalising in `Mix`.
    return Mix(from, std::sin((1 - t) * angle), to, std::sin(t * angle) * Sign1(cosine));
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = a.Inverse() * b;
    // The arctangent stays precise for tiny turns, where an arccosine of w would not.
    return 2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadToDeg;
}

} // namespace ruvo
