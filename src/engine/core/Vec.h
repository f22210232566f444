/*
 * Supplies float vectors as plain values, with arithmetic, products, lengths and blends. The
 * compound operators are built on the simple ones, so a change to + also reaches +=. Blends and
 * per-component limits rest on the scalar functions of Scalar.h. Normalized turns lengths up to
 * 1e-6 into the zero vector, and ClampLength and MoveTowards take their directions from it.
 */
#pragma once

#include "engine/core/Scalar.h"

namespace ruvo {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 b) const { return {x + b.x, y + b.y}; }
    constexpr Vec2 operator-(Vec2 b) const { return {x - b.x, y - b.y}; }
    // Multiplies component by component: {2, 3} * {4, 5} is {8, 15}, whereas Dot gives 23.
    constexpr Vec2 operator*(Vec2 b) const { return {x * b.x, y * b.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor must not be 0; Normalized tests the length before it divides.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }
    constexpr Vec2& operator-=(Vec2 b) { return *this = *this - b; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    // Compares exactly, without tolerance, so results of different calculations may differ by a
    // rounding error.
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// The sign tells the side: {1, 0} with {0, 1} gives 1, and the reverse order gives -1.
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
/// Zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-6f ? v / length : Vec2{};
}

/// Left-handed: x right, y up, z forward.
struct Vec3 {
    // The zero defaults matter: Normalized returns Vec3{} as its zero vector.
    float x = 0, y = 0, z = 0;

    constexpr Vec3 operator+(Vec3 b) const { return {x + b.x, y + b.y, z + b.z}; }
    constexpr Vec3 operator-(Vec3 b) const { return {x - b.x, y - b.y, z - b.z}; }
    constexpr Vec3 operator*(Vec3 b) const { return {x * b.x, y * b.y, z * b.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3& operator+=(Vec3 b) { return *this = *this + b; }
    constexpr Vec3& operator-=(Vec3 b) { return *this = *this - b; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr Vec3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vec3&) const = default;
};

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kOne{1, 1, 1};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order of the arguments sets the direction: Cross(kRight, kUp) is kForward, and swapping them
// negates it.
constexpr Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// Saves the square root when only comparing; the limit must then be squared too, 25 for a length
// of 5.
constexpr float LengthSquared(Vec3 v) { return Dot(v, v); }
inline float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
// Blends along a straight line, so the midpoint of two unit directions is shorter than 1: between
// kRight and kForward it is about 0.71 long.
constexpr Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
// Works on each component alone, so the result may equal neither input: {1, 5, 0} and {3, 2, 0}
// give {1, 2, 0}. Together with Max it yields the corners of a box around two points.
constexpr Vec3 Min(Vec3 a, Vec3 b) { return {Min(a.x, b.x), Min(a.y, b.y), Min(a.z, b.z)}; }
constexpr Vec3 Max(Vec3 a, Vec3 b) { return {Max(a.x, b.x), Max(a.y, b.y), Max(a.z, b.z)}; }
/// The part of a vector that lies in the ground plane.
constexpr Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
/// Zero for a vector too short to have a direction.
inline Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > 1e-6f ? v / length : Vec3{};
}
// A vector within the limit comes back unchanged. {0, 3, 4} with limit 2 becomes {0, 1.2, 1.6}.
// The limit must not be negative, or the direction flips.
inline Vec3 ClampLength(Vec3 v, float limit) { return Length(v) > limit ? Normalized(v) * limit : v; }
inline Vec3 MoveTowards(Vec3 point, Vec3 goal, float maxStep) {
    // Returns the goal itself once it is in reach, so arrival is exact and can be tested with ==:
    // steps of 3 towards 10 go 3, 6, 9, 10.
    return Distance(point, goal) <= maxStep ? goal : point + Normalized(goal - point) * maxStep;
}
/// 0..180 degrees; 0 when either vector is zero.
inline float AngleBetween(Vec3 a, Vec3 b) { return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg; }

// Holds four values and compares them; it has no arithmetic here.
struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr bool operator==(const Vec4&) const = default;
};

} // namespace ruvo
