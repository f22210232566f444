/*
 * Computes the engine's small built-in pictures pixel by pixel from formulas. PaintSpecks and
 * SpeckUv must agree on the grid, whose cells are numbered from left to right and then row by row
 * by the value of the Speck.
 */
#include "engine/render/Specks.h"

#include "engine/render/Noise.h"

namespace ruvo {
namespace {

// Room for the values 0 to 7; a larger one would get coordinates outside the image.
constexpr int kColumns = 4, kRows = 2;
constexpr int kCell = 64;
constexpr int kNoiseSize = 384;

float Square(float x) { return x * x; }

/// `p` runs from -1 to 1 both ways.
float Opacity(Speck speck, Vec2 p) {
    // Zero from the cell's inscribed circle outwards, so what is multiplied by it fades out before
    // the corners.
    const float radius = Length(p), inside = Clamp01(1 - radius);
    switch (speck) {
    case Speck::Glow: return Square(SmoothStep(1, 0, radius));
    case Speck::Smoke: return SmoothStep(0, 0.8f, inside) * Clamp01(TilingNoise(p / 2, 3, 3, 5) * 1.9f - 0.25f);
    case Speck::Streak: return SmoothStep(0.95f, 0.1f, std::abs(p.x)) * SmoothStep(0.95f, 0.2f, std::abs(p.y));
    case Speck::Flare: {
        const float streak = Square(Clamp01(1 - std::abs(p.y) * 11)) * 0.4f * inside;
        return inside * (1.25f / (1 + 70 * Square(radius)) + 0.3f * Square(inside)) + streak;
    }
    case Speck::Tread: return SmoothStep(0.95f, 0.6f, std::abs(p.x)) * (0.8f + 0.2f * std::cos(p.x * 11));
    case Speck::Blob: {
        // Solid up to 0.42 across and 0.64 along, then fading to nothing at 0.98 both ways, just
        // inside the cell's edge.
        const Vec2 beyond{Max(std::abs(p.x) - 0.42f, 0.0f) / 0.56f, Max(std::abs(p.y) - 0.64f, 0.0f) / 0.34f};
        return SmoothStep(1, 0, Length(beyond));
    }
    case Speck::Beam: {
        // Runs from 0 at p.y = 1 to 1 at p.y = -1, while the half width grows from 0.08 to 0.96
        // and the light fades.
        const float along = (1 - p.y) / 2;
        return SmoothStep(0.08f + 0.88f * along, 0, std::abs(p.x)) * Square(1 - along) * SmoothStep(0, 0.06f, along);
    }
    }
    return 0;
}

} // namespace

Image PaintSpecks() {
    return Image::Painted(kColumns * kCell, kRows * kCell, [](Vec2 uv) {
        const Vec2 at = uv * Vec2{kColumns, kRows};
        // For example, (2.3, 1.6) lies in cell 1 * 4 + 2 = 6, and its remainder (0.3, 0.6) becomes
        // p = (-0.4, 0.2).
        const auto speck = static_cast<Speck>(static_cast<int>(at.y) * kColumns + static_cast<int>(at.x));
        return kWhite.WithAlpha(Opacity(speck, Vec2{Wrap(at.x, 1), Wrap(at.y, 1)} * 2 - Vec2{1, 1}));
    });
}

// The middle of speck 6, in column 2 and row 1, is (2.5 / 4, 1.5 / 2) = (0.625, 0.75).
Vec2 SpeckUv(Speck speck, Vec2 point) {
    const int index = static_cast<int>(speck);
    return {(static_cast<float>(index % kColumns) + point.x) / kColumns,
            (static_cast<float>(index / kColumns) + point.y) / kRows};
}

Image PaintNoise() {
    return Image::Painted(kNoiseSize, kNoiseSize, [](Vec2 uv) {
        return Color{TilingNoise(uv, 5, 5, 1, 0.48f), TilingNoise(uv, 48, 2, 2), TilingNoise(uv, 28, 1, 3),
                     TilingNoise(uv, 28, 1, 4)};
    });
}

} // namespace ruvo
