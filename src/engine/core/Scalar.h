#pragma once

#include <cmath>

namespace ruvo {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kKmhPerMetrePerSecond = 3.6f;

template <class T>
constexpr T Min(T a, T b) {
    return b < a ? b : a;
}
template <class T>
constexpr T Max(T a, T b) {
    return a < b ? b : a;
}
/// Defined for any bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

/// 1 for zero and above, else -1.
constexpr float Sign1(float value) { return value >= 0 ? 1.0f : -1.0f; }

/// Like every blend of the engine, the fraction clamps to 0..1.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
/// Where `value` lies between the two ends, 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}
/// Rises from 0 at `from` to 1 at `to`, flat at both ends.
constexpr float SmoothStep(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}
/// Steps towards `goal` and never past it.
constexpr float MoveTowards(float value, float goal, float maxStep) {
    return value + Clamp(goal - value, -maxStep, maxStep);
}

/// Wraps into 0..length, also from below.
inline float Wrap(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= length || wrapped < 0 ? 0.0f : wrapped;
}
/// The shortest turn from one angle to another, -180..180 degrees.
inline float DeltaAngle(float from, float to) { return Wrap(to - from + 180, 360) - 180; }
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

/// Halves go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

} // namespace ruvo
