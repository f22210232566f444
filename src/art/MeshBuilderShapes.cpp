/*
 * Breaks solids down into the builder's basic faces. Flat-sided ones become quads and polygons,
 * while round ones become rows of rings that `Loft` skins, mostly by way of `Lathe`. Many are
 * modelled round the origin and put in place by `Push`, whose result has to be held in a variable
 * until the last face is in, since its end restores the transform.
 */
#include <algorithm>

#include "art/MeshBuilder.h"
#include "engine/core/Lists.h"

namespace ruvo::art {
namespace {

/// Points round the y axis, in the order that runs to the right for someone outside.
std::vector<Vec3> Ring(float radius, float y, int sides) {
    std::vector<Vec3> ring;
    // The first point is not repeated at the end: four sides give 0, 90, 180 and 270 degrees.
    // Closed rows in `Loft` join the ends.
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
        ring.push_back({radius * std::cos(angle), y, radius * std::sin(angle)});
    }
    return ring;
}

/// A face of a box: where it looks, and where its picture's right and top are.
struct Side {
    Vec3 out, right, up;
};
// The bottom has to stay last, because `Box` leaves it out by taking only the first five.
constexpr Side kSides[] = {{-kForward, kRight, kUp},  {kRight, kForward, kUp}, {kForward, -kRight, kUp},
                           {-kRight, -kForward, kUp}, {kUp, kRight, kForward}, {-kUp, kRight, -kForward}};

} // namespace

void MeshBuilder::Plane(Vec3 center, Vec2 size) {
    const Vec3 right{size.x / 2, 0, 0}, ahead{0, 0, size.y / 2};
    Quad(center - right - ahead, center - right + ahead, center + right + ahead, center + right - ahead);
}

void MeshBuilder::Disc(Vec3 center, Vec3 normal, float radius, int sides) {
    const auto at = Push(center, Quat::FromTo(kUp, normal));
    const auto first = static_cast<std::uint32_t>(VertexCount());
    // The ring has radius 1 so that its points also give the texture's place: x from -1 to 1
    // becomes u from 0 to 1, and the picture's top lies toward +z.
    for (const Vec3 point : Ring(1, 0, sides))
        AddVertex(point * radius, kUp, uv.At((1 + point.x) / 2, (1 - point.z) / 2));
    // The ring runs counterclockwise as seen from above, so the later corner comes first to make
    // the face look up.
    for (int i = 2; i < sides; ++i) AddTriangle(first, first + i, first + i - 1);
}

void MeshBuilder::Box(Vec3 center, Vec3 size, bool withBottom) {
    for (const Side& side : std::span(kSides).first(withBottom ? 6 : 5)) {
        const Vec3 middle = center + side.out * size / 2, right = side.right * size / 2, up = side.up * size / 2;
        Quad(middle - right - up, middle - right + up, middle + right + up, middle + right - up);
    }
}

void MeshBuilder::RoundedBox(Vec3 center, Vec3 size, float bevel) {
    // Kept below half the shortest side, or the core would turn inside out: a side of 0.1 allows
    // at most 0.049.
    bevel = Min(bevel, Min(size.x, Min(size.y, size.z)) * 0.49f);
    const Vec3 core = size / 2 - kOne * bevel;
    const Vec3 axes[] = {kRight, kUp, kForward};
    // Each corner has one vertex for each of its three faces. Bit n of a corner's number is its side along axis n.
    const auto first = static_cast<std::uint32_t>(VertexCount());
    for (int corner = 0; corner < 8; ++corner) {
        // Corner 5 is binary 101, and so lies at +x, -y, +z.
        const Vec3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        // The vertex for an axis reaches the full size along it and only the core along the
        // others. For a size of 2 and a bevel of 0.1 the one for x lies at (1, 0.9, 0.9). Its
        // normal is the axis itself, so the flat faces look flat and the shading turns across the
        // bevels.
        for (const Vec3 axis : axes) AddVertex(center + (core + axis * bevel) * sign, axis * sign, uv.At(0.5f, 0.5f));
    }
    const auto vertex = [first](int corner, int axis) { return first + corner * 3 + axis; };
    const Vec3 middle = transform.TransformPoint(center);
    // Spares the code below from working out the order of corners. The body is convex, so a face
    // that looks toward its middle is the wrong way round. The corners are read back from the slot
    // because `AddTriangle` may have swapped them already.
    const auto outward = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        AddTriangle(a, b, c);
        auto last = slots_[slot].end();
        const Vec3 p = vertices_[a].position, q = vertices_[last[-2]].position, r = vertices_[last[-1]].position;
        if (Dot(Cross(q - p, r - p), p - middle) < 0) std::swap(last[-2], last[-1]);
    };
    const auto quad = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        outward(a, b, c);
        outward(a, c, d);
    };
    // Makes 8 corner triangles, 12 edge strips and 6 faces: 8 + 24 + 12 = 44 triangles.
    for (int corner = 0; corner < 8; ++corner) {
        outward(vertex(corner, 0), vertex(corner, 1), vertex(corner, 2));
        for (int axis = 0; axis < 3; ++axis) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3, along = 1 << axis, acrossU = 1 << u, acrossV = 1 << v;
            // An edge is shared by two corners; only the one on its low side adds the strip.
            if (!(corner & along)) {
                quad(vertex(corner, u), vertex(corner, v), vertex(corner | along, v), vertex(corner | along, u));
            }
            // Of the four corners of a face, the one that is low along both other axes adds it.
            if (!(corner & (acrossU | acrossV))) {
                quad(vertex(corner, axis), vertex(corner | acrossU, axis), vertex(corner | acrossU | acrossV, axis),
                     vertex(corner | acrossV, axis));
            }
        }
    }
}

void MeshBuilder::Beam(Vec3 from, Vec3 to, float width, float height) {
    // Straight up or down, the beam's direction would coincide with `kUp` and leave its roll
    // undecided, so forward serves instead.
    const bool upright = Length(Flat(to - from)) < 1e-4f;
    const auto at = Push((from + to) / 2, Quat::Facing(to - from, upright ? kForward : kUp));
    Box({}, {width, height, Distance(from, to)});
}

void MeshBuilder::Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, bool capped) {
    const float length = Distance(from, to);
    const auto at = Push(from, Quat::FromTo(kUp, to - from));
    Lathe({{fromRadius, 0}, {toRadius, length}}, sides);
    if (!capped) return;
    if (toRadius > 0) Disc(kUp * length, kUp, toRadius, sides);
    if (fromRadius > 0) {
        // The disc is made facing up and mirrored to face down; at height 0 this does not move it.
        // `AddTriangle` and `TransformNormal` see to the order of corners and the normals.
        const auto below = Push({}, {}, {1, -1, 1});
        Disc({}, kUp, fromRadius, sides);
    }
}

void MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides, int rings) {
    std::vector<Vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        const float angle = kPi * static_cast<float>(i) / static_cast<float>(rings);
        // In floats the sine of `kPi` is not quite 0, so the top is set to it exactly and its ring
        // shrinks to a point. The profile climbs from -1 to 1, as `Lathe` needs to face outward.
        profile.push_back({i == rings ? 0 : std::sin(angle), -std::cos(angle)});
    }
    const auto at = Push(center, {}, radii);
    Lathe(profile, sides);
}

void MeshBuilder::Torus(Vec3 center, float radius, float thickness, int sides, int tubeSides) {
    std::vector<Vec2> profile;
    // `radius` reaches to the middle of the tube, and `thickness` is the tube's diameter. With 1,
    // 0.2 and four tube sides the profile is (0.9, 0), (1, -0.1), (1.1, 0), (1, 0.1): it climbs on
    // the outer side, and so faces outward.
    for (const Vec3 point : Ring(thickness / 2, 0, tubeSides)) profile.push_back({radius - point.x, -point.z});
    profile.push_back(profile.front());
    const auto at = Push(center);
    Lathe(profile, sides);
}

void MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, int sides) {
    std::vector<std::vector<Vec3>> rows;
    Quat turn;
    for (int i = 0; i < Count(path); ++i) {
        const Vec3 heading = path[Min(i + 1, Count(path) - 1)] - path[Max(i - 1, 0)];
        // Each ring turns on from the previous one by just the change of heading, so the tube does
        // not twist about itself. The heading spans both neighbours, which sets the ring midway
        // into a bend.
        turn = Normalized(Quat::FromTo(turn * kUp, heading) * turn);
        for (Vec3& point : rows.emplace_back(Ring(radius, 0, sides))) point = path[i] + turn * point;
    }
    Loft(rows, true);
}

void MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides) {
    std::vector<std::vector<Vec3>> rows;
    for (const Vec2 point : profile) rows.push_back(Ring(point.x, point.y, sides));
    Loft(rows, true);
}

void MeshBuilder::Extrude(std::vector<Vec2> outline, float bottom, float top, bool withBottom) {
    float area = 0;
    // Only the sign matters: it tells which way round the outline goes. The walls and both caps
    // rely on one direction to face outward.
    for (int i = 0; i < Count(outline); ++i) area += Cross(outline[i], outline[(i + 1) % Count(outline)]);
    if (area < 0) std::reverse(outline.begin(), outline.end());

    std::vector<Vec3> floor, roof;
    for (int i = 0; i < Count(outline); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % Count(outline)];
        Quad({a.x, bottom, a.y}, {a.x, top, a.y}, {b.x, top, b.y}, {b.x, bottom, b.y});
        floor.push_back({a.x, bottom, a.y});
        // Inserted at the front, so the roof runs the opposite way to the floor and `Polygon`
        // faces it up.
        roof.insert(roof.begin(), {a.x, top, a.y});
    }
    Polygon(roof);
    if (withBottom) Polygon(floor);
}

} // namespace ruvo::art
