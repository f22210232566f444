/*
 * Builds triangle models, reshapes them in place and converts them from and to Mesh. Triangles
 * name their vertices by index, so joining shapes shifts the added indices and Compact renumbers
 * them. The order of a triangle's corners carries no meaning until ToMesh: FaceNormal finds the
 * front from the vertex normals. Whatever changes normals can therefore change the front, and
 * mirroring needs no reordering.
 */
#include "art/shape/Shape.h"

#include "engine/render/Mesh.h"

namespace ruvo::art::shape {

// Takes only positions and normals from the mesh, so the uv stays empty and the coating is the
// same everywhere. The number of indices must be a multiple of three.
Shape Shape::Of(const Mesh& mesh, const Coating& coating) {
    Shape shape;
    for (const ruvo::Vertex& vertex : mesh.vertices) shape.AddVertex({vertex.position, vertex.normal, {}, coating});
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        shape.triangles.push_back({mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]});
    }
    return shape;
}

Mesh Shape::ToMesh() const {
    Mesh mesh;
    mesh.vertices.reserve(vertices.size());
    for (const auto& [position, normal, uv, coating] : vertices) {
        const Finish finish = Finish::Of(coating.gloss, coating.metal, coating.glow);
        mesh.vertices.push_back({position, normal, uv, coating.color, finish});
    }
    for (const Triangle& triangle : triangles) {
        const auto [a, b, c] = triangle;
        const Vec3 area =
            Cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
        // Swaps two corners where their order disagrees with the normals. Corners (0,0,0),
        // (1,0,0), (0,1,0) have an area along +z; if their normals point to -z the product is -1
        // and they are written as a, c, b.
        const bool inOrder = Dot(area, FaceNormal(triangle)) >= 0;
        mesh.indices.insert(mesh.indices.end(), {a, inOrder ? b : c, inOrder ? c : b});
    }
    return mesh;
}

std::uint32_t Shape::AddVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Shape::AddFace(const std::vector<Vertex>& corners) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // A fan round the first corner, which is why the polygon must be convex. Five corners added at
    // index 10 give (10,11,12), (10,12,13) and (10,13,14). Fewer than three give no triangle.
    for (std::uint32_t i = 2; i < corners.size(); ++i) triangles.push_back({first, first + i - 1, first + i});
}

void Shape::AddFace(const std::vector<Vec3>& corners, Vec3 outward, const Coating& coating) {
    Vec3 area;
    // Summing over the whole fan gives a usable normal even if the first three corners are in
    // line. A polygon without area adds nothing. `outward` needs no unit length, as only its side
    // counts.
    for (size_t i = 2; i < corners.size(); ++i) area += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    const Vec3 normal = Normalized(area * Sign1(Dot(area, outward)));
    if (normal == Vec3{}) return;
    std::vector<Vertex> face;
    for (const Vec3 corner : corners) face.push_back({corner, normal, {}, coating});
    AddFace(face);
}

Shape& Shape::Add(const Shape& other) {
    // Read before the insertion, as the added indices count from here. `other` must not be this
    // very shape, since a vector cannot insert a range of its own elements.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const auto& [a, b, c] : other.triangles) triangles.push_back({first + a, first + b, first + c});
    return *this;
}

Shape& Shape::AddPair(const Shape& half) {
    Add(half).Add(half);
    // Only the copy added last is mirrored. Its normals are mirrored as well, which keeps its
    // front outside.
    for (size_t i = vertices.size() - half.vertices.size(); i < vertices.size(); ++i) {
        vertices[i].position.x *= -1;
        vertices[i].normal.x *= -1;
    }
    return *this;
}

Shape& Shape::Move(Vec3 offset) {
    for (Vertex& vertex : vertices) vertex.position += offset;
    return *this;
}

Shape& Shape::Turn(Quat rotation) {
    for (Vertex& vertex : vertices) {
        vertex.position = rotation * vertex.position;
        vertex.normal = rotation * vertex.normal;
    }
    return *this;
}

Shape& Shape::Scale(Vec3 factors) {
    for (Vertex& vertex : vertices) {
        vertex.position = vertex.position * factors;
        // Normals take the reciprocal factors to stay square to the surface: doubling x turns
        // (0.71, 0.71, 0) into (0.45, 0.89, 0). No factor may be zero.
        vertex.normal = Normalized(vertex.normal * Vec3{1 / factors.x, 1 / factors.y, 1 / factors.z});
    }
    return *this;
}

Shape& Shape::Coat(const Coating& coating) {
    for (Vertex& vertex : vertices) vertex.coating = coating;
    return *this;
}

Shape& Shape::Tint(Color color) {
    for (Vertex& vertex : vertices) vertex.coating.color = vertex.coating.color * color;
    return *this;
}

Shape& Shape::Inflate(float distance) {
    // Vertices that share a place but not a normal move apart, so hard edges open up.
    for (Vertex& vertex : vertices) vertex.position += vertex.normal * distance;
    return *this;
}

Shape& Shape::TurnInsideOut() {
    for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
    return *this;
}

Shape& Shape::Compact() {
    constexpr std::uint32_t kUnused = ~0u;
    std::vector<std::uint32_t> renumbered(vertices.size(), kUnused);
    std::vector<Vertex> kept;
    for (Triangle& triangle : triangles) {
        for (std::uint32_t& index : triangle) {
            // Each vertex gets its new number when a triangle first uses it, so the kept ones end
            // up in order of use: a first triangle of (5, 2, 7) becomes (0, 1, 2). Indices held
            // outside the shape are stale afterwards.
            if (renumbered[index] == kUnused) {
                renumbered[index] = static_cast<std::uint32_t>(kept.size());
                kept.push_back(vertices[index]);
            }
            index = renumbered[index];
        }
    }
    vertices = std::move(kept);
    return *this;
}

Vec3 Shape::FaceNormal(const Triangle& triangle) const {
    const Vertex &a = vertices[triangle[0]], &b = vertices[triangle[1]], &c = vertices[triangle[2]];
    const Vec3 area = Cross(b.position - a.position, c.position - a.position);
    // The corner order gives the direction up to its sign, and the sum of the normals settles the
    // sign.
    return area * Sign1(Dot(area, a.normal + b.normal + c.normal));
}

Shape::Vertex Between(const Shape::Vertex& from, const Shape::Vertex& to, float t) {
    // Normals are normalised again because mixing shortens them: halfway between two at right
    // angles the length is 0.71. Gloss, metal and glow are not mixed but come from `from`.
    Shape::Vertex vertex{Lerp(from.position, to.position, t), Normalized(Lerp(from.normal, to.normal, t)),
                         Lerp(from.uv, to.uv, t), from.coating};
    vertex.coating.color = Lerp(from.coating.color, to.coating.color, t);
    return vertex;
}

} // namespace ruvo::art::shape
