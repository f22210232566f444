#pragma once

#include <cstdint>

#include "engine/core/Vec.h"

namespace ruvo::art {

/// 0..1, fixed for each pair of whole numbers.
constexpr float LatticeValue(int x, int y) {
    std::uint32_t hash = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    hash = (hash ^ hash >> 13) * 1274126177u;
    return static_cast<float>((hash ^ hash >> 16) & 0xFFFF) / 0xFFFF;
}

/// 0..1, smooth, with features one unit across. A `period` that is a power of two makes it repeat.
inline float SmoothNoise(Vec2 point, int period = 0) {
    const Vec2 cell{std::floor(point.x), std::floor(point.y)};
    const auto corner = [&](int dx, int dy) {
        return LatticeValue((static_cast<int>(cell.x) + dx) & (period - 1),
                            (static_cast<int>(cell.y) + dy) & (period - 1));
    };
    const float u = SmoothStep(0, 1, point.x - cell.x), v = SmoothStep(0, 1, point.y - cell.y);
    return Lerp(Lerp(corner(0, 0), corner(1, 0), u), Lerp(corner(0, 1), corner(1, 1), u), v);
}

/// 0..1, with two layers of finer features.
inline float LayeredNoise(Vec2 point, int period = 0) {
    return (4 * SmoothNoise(point, period) + 2 * SmoothNoise(point * 2, period * 2) +
            SmoothNoise(point * 4, period * 4)) /
           7;
}

} // namespace ruvo::art
