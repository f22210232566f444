#pragma once

#include <cstdint>
#include <initializer_list>

#include "art/world/WorldLayout.h"

namespace ruvo::art {

struct Triangles {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;

    void Add(Vec3 a, Vec3 b, Vec3 c);
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    void AddRectangle(const Place& centre, Vec2 size);
    /// A cross-section of (right, up), drawn through the places in turn.
    void AddSweep(const std::vector<Place>& places, std::initializer_list<Vec2> section);
};

/// What cars stand on and run into in one region, and where computer drivers may go.
struct Solids {
    Triangles asphalt, grass, sand;
    Triangles walls;
    Triangles navigation;
    std::vector<Volume> boxes;
    /// What is drawn high over where cars go, such as awnings: it blocks the view, and nothing runs into it.
    std::vector<Volume> overhangs;

    /// A box that stands at a place.
    void AddBox(const Place& base, Vec3 size) { boxes.push_back({base.Moved({0, size.y / 2, 0}), size}); }
};

} // namespace ruvo::art
