#pragma once

#include <span>
#include <vector>

#include "engine/render/Mesh.h"

namespace ruvo::art {

/// A part of a texture; (0, 0) is its top left.
struct UvRect {
    Vec2 min{0, 0};
    Vec2 max{1, 1};

    /// One spot of it, for plain faces that share an atlas.
    static constexpr UvRect Spot(Vec2 uv) { return {uv, uv}; }
    constexpr Vec2 At(float u, float v) const { return min + (max - min) * Vec2{u, v}; }
};

/// Builds a mesh out of simple shapes. Each shape takes the brush (colour, finish, uv, material slot) and the transform
/// as they are when it is added.
///
///     MeshBuilder b;
///     b.color = Color::Hex(0x334455);
///     b.Box({0, 1, 0}, {2, 2, 2});
///     { auto at = b.Push({0, 2, 0}); b.Lathe({{1, 0}, {0, 1}}, 12); }
///     Mesh mesh = b.Build();
class MeshBuilder {
public:
    Color color = kWhite;
    Finish finish;
    UvRect uv;
    int slot = 0; ///< the sub-mesh, and so the material
    Mat4 transform;

    /// Puts the transform back when it goes out of scope.
    class [[nodiscard]] Scope {
    public:
        Scope(MeshBuilder& builder, const Mat4& inner) : builder_(builder), outer_(builder.transform) {
            builder.transform = outer_ * inner;
        }
        Scope(const Scope&) = delete;
        ~Scope() { builder_.transform = outer_; }

    private:
        MeshBuilder& builder_;
        Mat4 outer_;
    };
    /// A negative scale mirrors, and keeps the faces outward.
    Scope Push(Vec3 position, Quat rotation = {}, Vec3 scale = kOne) {
        return {*this, Mat4::Compose(position, rotation, scale)};
    }
    Scope Push(const Mat4& matrix) { return {*this, matrix}; }

    // Faces. Corners go clockwise as one looks at the front.

    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 texturePoint);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Triangle(Vec3 a, Vec3 b, Vec3 c);
    /// The picture stands upright for the order bottom left, top left, top right, bottom right.
    void Quad(Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight);
    /// Flat, and not necessarily convex.
    void Polygon(const std::vector<Vec3>& corners);
    /// Faces +y.
    void Plane(Vec3 center, Vec2 size);
    void Disc(Vec3 center, Vec3 normal, float radius, int sides);

    // Solids

    void Box(Vec3 center, Vec3 size, bool withBottom = true);
    /// With edges cut off by `bevel` metres and shaded round; 44 triangles.
    void RoundedBox(Vec3 center, Vec3 size, float bevel);
    /// A box from one point to another.
    void Beam(Vec3 from, Vec3 to, float width, float height);
    /// A cone when the radii differ.
    void Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, bool capped = true);
    void Ellipsoid(Vec3 center, Vec3 radii, int sides = 12, int rings = 8);
    /// Lies in the xz plane.
    void Torus(Vec3 center, float radius, float thickness, int sides = 24, int tubeSides = 8);
    /// A pipe through the points.
    void Tube(const std::vector<Vec3>& path, float radius, int sides);
    /// Turns a profile of (radius, y) about the y axis; a profile that climbs faces outward. Give a point twice for a
    /// sharp edge.
    void Lathe(const std::vector<Vec2>& profile, int sides);
    /// Raises an outline of (x, z), in either direction, from one height to another, with flat walls.
    void Extrude(std::vector<Vec2> outline, float bottom, float top, bool withBottom = false);
    /// A smooth skin over rows of equally many points. It faces whoever sees each row run to the right and the rows
    /// follow each other upward; the uv rectangle is spread over it. Give a point or a row twice for a sharp edge.
    void Loft(const std::vector<std::vector<Vec3>>& rows, bool closedRows = false);
    /// Copies a mesh in, tinted by `color`; its sub-mesh n goes to `slot` + n.
    void Append(const Mesh& mesh);

    // Touching up what was added since `VertexCount()` was `first`

    std::size_t VertexCount() const { return vertices_.size(); }
    std::span<Vertex> VerticesFrom(std::size_t first) { return std::span(vertices_).subspan(first); }

    bool Empty() const { return vertices_.empty(); }
    /// Hands over the mesh and leaves the builder empty.
    Mesh Build();

private:
    /// A grid of vertices, row by row, with smooth normals from their neighbours.
    std::uint32_t AddSkinVertices(const std::vector<std::vector<Vec3>>& rows, bool closedRows);

    std::vector<Vertex> vertices_;
    std::vector<std::vector<std::uint32_t>> slots_;
};

} // namespace ruvo::art
