/*
 * Collects collision triangles as a list of vertices and a list of indices into it; each method
 * appends, so one object can hold many shapes.
 */
#include "art/world/Solids.h"

namespace ruvo::art {

void Triangles::Add(Vec3 a, Vec3 b, Vec3 c) {
    for (Vec3 corner : {a, b, c}) {
        indices.push_back(static_cast<std::uint32_t>(vertices.size()));
        vertices.push_back(corner);
    }
}

// The corners must go round the edge in order, as the quad is split along `a` to `c`.
void Triangles::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    Add(a, b, c);
    Add(a, c, d);
}

void Triangles::AddRectangle(const Place& centre, Vec2 size) {
    AddSweep({centre.Moved({0, 0, -size.y / 2}), centre.Moved({0, 0, size.y / 2})},
             {{-size.x / 2, 0}, {size.x / 2, 0}});
}

void Triangles::AddSweep(const std::vector<Place>& places, std::initializer_list<Vec2> section) {
    const auto width = static_cast<std::uint32_t>(section.size());
    for (const Place& place : places) {
        const auto row = static_cast<std::uint32_t>(vertices.size());
        for (Vec2 point : section) vertices.push_back(place.Point({point.x, point.y, 0}));
        if (&place == &places.front()) continue;
        for (std::uint32_t i = row; i + 1 < row + width; ++i) {
            // Joins this row to the one before. With two points a row, the second row starts at 2
            // and gives 0, 2, 3 and 0, 3, 1.
            indices.insert(indices.end(), {i - width, i, i + 1, i - width, i + 1, i + 1 - width});
        }
    }
}

} // namespace ruvo::art
