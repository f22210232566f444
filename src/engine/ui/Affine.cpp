/*
 * Takes points back through a transform, and finds the upright box that encloses a transformed
 * one.
 */
#include "engine/ui/Affine.h"

#include <algorithm>

namespace ruvo::ui {

Vec2 Affine::InversePoint(Vec2 p) const {
    constexpr float kFarAway = 1e9f;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // A collapsed transform has no inverse; the distant point falls outside ordinary boxes, so hit
    // tests miss.
    if (determinant == 0) return {kFarAway, kFarAway};
    const Vec2 d = p - origin;
    return {(d.x * yAxis.y - d.y * yAxis.x) / determinant, (d.y * xAxis.x - d.x * xAxis.y) / determinant};
}

Box Affine::Bounds(const Box& box) const {
    const Vec2 corner = Point({box.x, box.y});
    const Vec2 across = xAxis * box.width;
    const Vec2 down = yAxis * box.height;
    // Each edge adds only its negative reach here. A quarter turn with axes (0,1) and (-1,0) takes
    // a 4x2 box at the origin to x -2..0, y 0..4.
    const float left = std::min(across.x, 0.0f) + std::min(down.x, 0.0f);
    const float top = std::min(across.y, 0.0f) + std::min(down.y, 0.0f);
    const float right = std::max(across.x, 0.0f) + std::max(down.x, 0.0f);
    const float bottom = std::max(across.y, 0.0f) + std::max(down.y, 0.0f);
    return {corner.x + left, corner.y + top, right - left, bottom - top};
}

} // namespace ruvo::ui
