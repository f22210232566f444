/*
 * Generates solids as shapes, either from MeshBuilder through Shape::Of, from flat faces, or as a
 * grid of vertices. Grids are added row by row and then joined by Skin, which finds them by
 * counting back from the end of the vertex list, so it has to run right after they are added.
 * Lathe and Moulding pass their profile through WithNormals first, which splits sharp bends so
 * that shading breaks there. Loft keeps its grid instead, so that callers can adjust vertices
 * before Cells makes a shape of it.
 */
#include "art/shape/Solids.h"

#include "art/MeshBuilder.h"
#include "engine/core/Lists.h"

namespace ruvo::art::shape {
namespace {

/// Joins the vertices that were added last, `rings` lists of `points` each, into a skin.
void Skin(Shape& shape, int rings, int points) {
    // With 36 vertices, 3 rings and 4 points, the grid starts at index 24.
    const std::uint32_t first = Count(shape.vertices) - rings * points, step = points;
    for (int ring = 0; ring + 1 < rings; ++ring) {
        // Neither direction wraps round. A closed skin has to repeat its first row or point at the
        // end, as Blob and Lathe do by running to side <= sides.
        for (int point = 0; point + 1 < points; ++point) {
            const std::uint32_t a = first + ring * points + point;
            for (const Shape::Triangle triangle :
                 {Shape::Triangle{a, a + 1, a + step + 1}, {a, a + step + 1, a + step}}) {
                // Leaves out triangles without area, which arise where points coincide: at the
                // poles of a blob, on the axis of a lathe and at the doubled points of a sharp
                // bend. Both triangles of a cell start with its first corner, which Cells relies
                // on.
                if (LengthSquared(shape.FaceNormal(triangle)) > 1e-14f) shape.triangles.push_back(triangle);
            }
        }
    }
}

struct ProfilePoint {
    Vec2 position, normal;
};

/// A sharp bend appears twice, once with the normal of either side.
std::vector<ProfilePoint> WithNormals(const std::vector<Vec2>& profile) {
    constexpr float kSharpBend = 0.6f; // cosine
    const auto normalOf = [&](int edge) {
        // Clamping gives both ends of the profile the normal of their only edge. The profile needs
        // at least two points.
        const int i = Clamp(edge, 0, Count(profile) - 2);
        // The edge turned a quarter anticlockwise, so it points left: from (0, 1) to (2, 1) gives
        // (0, 1).
        return Normalized(Vec2{profile[i].y - profile[i + 1].y, profile[i + 1].x - profile[i].x});
    };
    std::vector<ProfilePoint> points;
    for (int i = 0; i < Count(profile); ++i) {
        const Vec2 before = normalOf(i - 1), after = normalOf(i);
        // The limit is a bend of about 53 degrees. A right angle has cosine 0 and is split; 45
        // degrees has 0.71 and gets one mean normal.
        if (Dot(before, after) < kSharpBend) {
            points.insert(points.end(), {{profile[i], before}, {profile[i], after}});
        } else {
            points.push_back({profile[i], Normalized(before + after)});
        }
    }
    return points;
}

Vec3 Tangent(const Path& path, int i) {
    // Averages the directions of both edges, each at unit length so that a long one does not
    // outweigh a short one. At either end one difference is zero and the other edge decides.
    return Normalized(Normalized(path[Min(i + 1, Count(path) - 1)] - path[i]) +
                      Normalized(path[i] - path[Max(i - 1, 0)]));
}

} // namespace

Loft::Loft(const std::vector<Path>& sections, Vec3 outward, const Coating& coating)
    : sections_(Count(sections)), points_(Count(sections[0])) {
    for (const Path& section : sections) {
        for (const Vec3 point : section) vertices_.push_back({point, {}, {}, coating});
    }
    Vec3 total;
    for (int s = 0; s + 1 < sections_; ++s) {
        for (int p = 0; p + 1 < points_; ++p) {
            // The cross product of the diagonals is twice the cell's area, and still holds when
            // one side of the cell has shrunk to a point.
            const Vec3 area = Cross(sections[s + 1][p + 1] - sections[s][p], sections[s][p + 1] - sections[s + 1][p]);
            total += area;
            // At unit length a narrow cell weighs as much as a broad one. That is how sections set
            // close together hold a crease.
            const Vec3 normal = LengthSquared(area) > 1e-16f ? area / Length(area) : Vec3{};
            for (int corner = 0; corner < 4; ++corner) At(s + corner / 2, p + corner % 2).normal += normal;
        }
    }
    // One sign for the whole skin keeps its normals consistent with each other. The areas of a
    // closed surface cancel out, so there `outward` has nothing to decide by.
    for (Shape::Vertex& vertex : vertices_) vertex.normal = Normalized(vertex.normal) * Sign1(Dot(total, outward));
}

Shape Loft::Cells(const std::function<bool(int, int)>& keep) const {
    Shape shape{vertices_, {}};
    Skin(shape, sections_, points_);
    // Has to happen before Compact renumbers the vertices, as the cell is read from the index:
    // with 5 points per section, 13 is section 2, point 3. Normals were made from all cells, so
    // shading does not change along a cut.
    std::erase_if(shape.triangles, [&](const Shape::Triangle& triangle) {
        return keep && !keep(triangle[0] / points_, triangle[0] % points_);
    });
    return shape.Compact();
}

Shape Block(Vec3 size, const Coating& coating) {
    MeshBuilder builder;
    builder.Box({}, size);
    return Shape::Of(builder.Build(), coating);
}

Shape SoftBlock(Vec3 size, float bevel, const Coating& coating) {
    MeshBuilder builder;
    builder.RoundedBox({}, size, bevel);
    return Shape::Of(builder.Build(), coating);
}

Shape Blob(Vec3 size, float squareness, const Coating& coating, int sides) {
    const auto power = [](Vec3 v, float exponent) {
        const auto one = [exponent](float x) { return std::copysign(std::pow(std::abs(x), exponent), x); };
        return Vec3{one(v.x), one(v.y), one(v.z)};
    };
    // Ten sides give seven rings, of which the first and the last are the poles.
    const int rings = sides / 2 + 2;
    Shape shape;
    for (int ring = 0; ring < rings; ++ring) {
        const float tilt = kPi * ring / (rings - 1);
        for (int side = 0; side <= sides; ++side) {
            const float turn = 2 * kPi * side / sides;
            const Vec3 ray{std::sin(tilt) * std::sin(turn), std::cos(tilt), std::sin(tilt) * std::cos(turn)};
            const Vec3 slope = power(ray, squareness - 1);
            // `slope` is the direction of the surface normal, and its product with the ray is the
            // sum of the powers, whose root brings the point onto the surface. At squareness 4 the
            // ray (0.71, 0.71, 0) has a sum of 0.5 and moves out to (0.84, 0.84, 0).
            shape.AddVertex({ray / std::pow(Dot(slope, ray), 1 / squareness), slope, {}, coating});
        }
    }
    Skin(shape, rings, sides + 1);
    // The blob reaches from -1 to 1, hence the half. Scale also normalises the slopes, which are
    // not of unit length until then. No side of the size may be zero.
    return shape.Scale(size / 2);
}

Shape Lathe(const std::vector<Vec2>& profile, int sides, const Coating& coating, float degrees) {
    const std::vector<ProfilePoint> points = WithNormals(profile);
    Shape shape;
    for (int side = 0; side <= sides; ++side) {
        // Centred on zero, which is +y: 90 degrees in 3 sides gives -45, -15, 15 and 45. In a full
        // turn the seam lies at -y.
        const float angle = degrees * kDegToRad * (static_cast<float>(side) / sides - 0.5f);
        const Vec3 out{0, std::cos(angle), std::sin(angle)};
        for (const auto& [at, normal] : points) {
            shape.AddVertex({kRight * at.x + out * at.y, kRight * normal.x + out * normal.y, {}, coating});
        }
    }
    Skin(shape, sides + 1, Count(points));
    return shape;
}

Shape Cylinder(float radius, float length, int sides, const Coating& coating) {
    // The profile starts and ends on the axis, which closes the ends, and its right angles keep
    // the rims sharp.
    return Lathe({{-length / 2, 0}, {-length / 2, radius}, {length / 2, radius}, {length / 2, 0}}, sides, coating);
}

Shape Tube(const Path& path, float radius, const Coating& coating, int sides) {
    MeshBuilder builder;
    builder.Tube(path, radius, sides);
    return Shape::Of(builder.Build(), coating);
}

Shape Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, const Coating& coating) {
    const float length = Distance(from, to);
    const std::vector<Vec2> profile{
        {-fromRadius * 0.9f, 0}, {-fromRadius * 0.65f, fromRadius * 0.7f},     {0, fromRadius},
        {length, toRadius},      {length + toRadius * 0.65f, toRadius * 0.7f}, {length + toRadius * 0.9f, 0}};
    // The limb is made along +x from the origin and must be turned before it is moved, as Turn
    // works round the origin. Its ends reach 0.9 of their radius beyond `from` and `to`.
    return Lathe(profile, 8, coating).Turn(Quat::FromTo(kRight, to - from)).Move(from);
}

Shape Prism(const Outline& outline, float fromX, float toX, const Coating& coating) {
    const Outline edges = Anticlockwise(outline);
    Shape shape;
    Path near, far;
    for (const Vec2 point : edges) {
        near.push_back({fromX, point.y, point.x});
        far.push_back({toX, point.y, point.x});
    }
    // Taking the difference of the two x values lets them come in either order.
    shape.AddFace(near, {fromX - toX, 0, 0}, coating);
    shape.AddFace(far, {toX - fromX, 0, 0}, coating);
    for (size_t i = 0; i < edges.size(); ++i) {
        const size_t next = (i + 1) % edges.size();
        const Vec2 along = edges[next] - edges[i];
        // The right of an anticlockwise edge is outside; the outline's x lies along z here. Each
        // side has its own vertices, so its edges stay sharp.
        shape.AddFace({near[i], near[next], far[next], far[i]}, {0, -along.x, along.y}, coating);
    }
    return shape;
}

Shape Moulding(const Path& path, Vec3 axis, Vec3 center, const std::vector<Vec2>& profile, const Coating& coating) {
    const std::vector<ProfilePoint> points = WithNormals(profile);
    Shape shape;
    for (int i = 0; i < Count(path); ++i) {
        Vec3 out = Normalized(Cross(axis, Tangent(path, i)));
        // The cross product flips with the direction of the path; this makes `out` point away from
        // the center whichever way the path runs.
        out *= Sign1(Dot(out, path[i] - center));
        for (const auto& [at, normal] : points) {
            // `axis` must have unit length, or the profile would be stretched along it.
            shape.AddVertex({path[i] + axis * at.x + out * at.y, axis * normal.x + out * normal.y, {}, coating});
        }
    }
    Skin(shape, Count(path), Count(points));
    return shape;
}

} // namespace ruvo::art::shape
