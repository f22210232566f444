#include "engine/render/Mesh.h"

#include <utility>

namespace ruvo {
namespace {

/// Moves vertices by a matrix; normals stay square to the surface under any scale.
class VertexMover {
public:
    explicit VertexMover(const Mat4& matrix)
        : matrix_(matrix),
          x_(Cross(matrix.Column(1), matrix.Column(2))),
          y_(Cross(matrix.Column(2), matrix.Column(0))),
          z_(Cross(matrix.Column(0), matrix.Column(1))) {}

    bool Mirrors() const { return Dot(x_, matrix_.Column(0)) < 0; }

    Vertex operator()(Vertex vertex) const {
        const Vec3 normal = x_ * vertex.normal.x + y_ * vertex.normal.y + z_ * vertex.normal.z;
        const float length = Length(normal);
        if (length > 0) vertex.normal = normal / (Mirrors() ? -length : length);
        vertex.position = matrix_.TransformPoint(vertex.position);
        return vertex;
    }

private:
    Mat4 matrix_;
    Vec3 x_, y_, z_;
};

void FlipTriangles(std::vector<std::uint32_t>& indices, std::size_t first) {
    for (std::size_t i = first; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

} // namespace

std::vector<Vec3> Mesh::Positions() const {
    std::vector<Vec3> positions;
    positions.reserve(vertices.size());
    for (const Vertex& vertex : vertices) positions.push_back(vertex.position);
    return positions;
}

Bounds Mesh::ComputeBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

void Mesh::RecalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = {};
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        const Vec3 area = Cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += area;
    }
    for (Vertex& vertex : vertices) {
        const float length = Length(vertex.normal);
        vertex.normal = length > 0 ? vertex.normal / length : kUp;
    }
}

void Mesh::Transform(const Mat4& matrix) {
    const VertexMover move(matrix);
    for (Vertex& vertex : vertices) vertex = move(vertex);
    for (auto& shape : blendShapes) {
        for (Vec3& offset : shape) offset = matrix.TransformVector(offset);
    }
    if (move.Mirrors()) FlipTriangles(indices, 0);
}

void Mesh::Append(const Mesh& other, int subMesh, const Mat4& matrix) {
    constexpr std::uint32_t kUnused = ~0u;
    const VertexMover move(matrix);
    const SubMesh range = other.Sub(subMesh);
    const std::size_t first = indices.size();
    std::vector<std::uint32_t> copies(other.vertices.size(), kUnused);
    for (const std::uint32_t index : std::span(other.indices).subspan(range.first, range.count)) {
        if (copies[index] == kUnused) {
            copies[index] = static_cast<std::uint32_t>(vertices.size());
            vertices.push_back(move(other.vertices[index]));
        }
        indices.push_back(copies[index]);
    }
    if (move.Mirrors()) FlipTriangles(indices, first);
}

Mesh Mesh::Blended(std::span<const float> weights) const {
    Mesh blended{name, vertices, indices, subMeshes, {}};
    for (std::size_t shape = 0; shape < Min(weights.size(), blendShapes.size()); ++shape) {
        for (std::size_t i = 0; i < Min(vertices.size(), blendShapes[shape].size()); ++i) {
            blended.vertices[i].position += blendShapes[shape][i] * (weights[shape] / 100);
        }
    }
    return blended;
}

MeshSource::MeshSource(MeshPtr mesh) {
    if (mesh) state_ = std::make_shared<State>(State{std::move(mesh), {}, {}});
}

MeshSource MeshSource::Lazy(std::function<Mesh()> make, Bounds bounds) {
    MeshSource source;
    source.state_ = std::make_shared<State>(State{nullptr, std::move(make), bounds});
    return source;
}

const MeshPtr& MeshSource::Get() const {
    static const MeshPtr kNone;
    if (!state_) return kNone;
    if (state_->make) state_->mesh = Share(std::exchange(state_->make, nullptr)());
    return state_->mesh;
}

const Bounds& MeshSource::LocalBounds() const {
    static constexpr Bounds kNone;
    if (!state_) return kNone;
    if (state_->bounds.Empty()) state_->bounds = Get()->ComputeBounds();
    return state_->bounds;
}

} // namespace ruvo
