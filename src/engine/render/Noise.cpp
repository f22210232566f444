/*
 * Sums layers of gradient noise that tile over the unit square. TilingNoise wraps the point into
 * the square, and each layer blends the slopes hashed for the four lattice corners around it.
 */
#include "engine/render/Noise.h"

namespace ruvo {
namespace {

/// A slope for each corner of the lattice, both parts in -1..1.
Vec2 SlopeAt(int x, int y, std::uint32_t seed) {
    std::uint32_t hash =
        static_cast<std::uint32_t>(x) * 0x9E3779B1u + static_cast<std::uint32_t>(y) * 0x85EBCA77u + seed;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 12) * 0x297A2D39u;
    hash ^= hash >> 15;
    // Each half of the hash gives one part: 0 becomes -1 and 65535 becomes 1.
    return Vec2{static_cast<float>(hash & 0xFFFF), static_cast<float>(hash >> 16)} / 32767.5f - Vec2{1, 1};
}

float Layer(Vec2 point, int cells, std::uint32_t seed) {
    const Vec2 at = point * static_cast<float>(cells);
    // The cast rounds down only because the wrapped point is never negative.
    const int left = static_cast<int>(at.x), top = static_cast<int>(at.y);
    const Vec2 within{at.x - static_cast<float>(left), at.y - static_cast<float>(top)};
    const auto corner = [&](int dx, int dy) {
        // The last corner takes the slope of the first, which closes the seam: with 4 cells,
        // corner 4 reads corner 0.
        const Vec2 slope = SlopeAt(left + dx == cells ? 0 : left + dx, top + dy == cells ? 0 : top + dy, seed);
        return Dot(slope, within - Vec2{static_cast<float>(dx), static_cast<float>(dy)});
    };
    const float across = SmoothStep(0, 1, within.x);
    return Lerp(Lerp(corner(0, 0), corner(1, 0), across), Lerp(corner(0, 1), corner(1, 1), across),
                SmoothStep(0, 1, within.y));
}

} // namespace

float TilingNoise(Vec2 point, int cells, int octaves, std::uint32_t seed, float roughness) {
    point = {Wrap(point.x, 1), Wrap(point.y, 1)};
    float sum = 0, strength = 0.62f;
    for (int octave = 0; octave < octaves; ++octave, strength *= roughness) {
        // Doubling keeps the cell count whole, so finer layers tile too.
        sum += Layer(point, cells << octave, seed * 7919 + octave * 104729) * strength;
    }
    return Clamp01(0.5f + sum);
}

} // namespace ruvo
