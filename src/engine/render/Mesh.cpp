/*
 * Transforms, joins, blends and simplifies indexed triangle meshes, and builds lazy ones when they
 * are first needed. `Transform` and `Append` both move vertices through `VertexMover` and reverse
 * the triangles if the matrix mirrors, so that winding and normals keep agreeing. `Blended` and
 * `Coarsened` leave their mesh alone and return a new one without blend shapes. A `MeshSource`
 * keeps its maker, mesh and bounds in one shared state, which its const getters fill in.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace ruvo {
namespace {

/// Moves vertices by a matrix; normals stay square to the surface under any scale.
class VertexMover {
public:
    // The cross products of the columns form the cofactor matrix, which turns normals properly
    // under uneven scale. Scaling x by 2 takes the normal (1, 1, 0) to (1, 2, 0) before
    // normalizing, leaning away from the stretched axis.
    explicit VertexMover(const Mat4& matrix)
        : matrix_(matrix),
          x_(Cross(matrix.Column(1), matrix.Column(2))),
          y_(Cross(matrix.Column(2), matrix.Column(0))),
          z_(Cross(matrix.Column(0), matrix.Column(1))) {}

    // This product is the determinant of the matrix's 3x3 part.
    bool Mirrors() const { return Dot(x_, matrix_.Column(0)) < 0; }

    Vertex operator()(Vertex vertex) const {
        const Vec3 normal = x_ * vertex.normal.x + y_ * vertex.normal.y + z_ * vertex.normal.z;
        const float length = Length(normal);
        // Under a mirroring matrix the cofactors point the normal backwards, hence the negative
        // length. A normal that comes out as zero cannot be normalized, so the old one stays.
        if (length > 0) vertex.normal = normal / (Mirrors() ? -length : length);
        vertex.position = matrix_.TransformPoint(vertex.position);
        return vertex;
    }

private:
    Mat4 matrix_;
    Vec3 x_, y_, z_;
};

void FlipTriangles(std::vector<std::uint32_t>& indices, std::size_t first) {
    // Swapping two corners reverses the winding. Starting at `first` spares triangles that were
    // there before.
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
        // The length of this product is twice the triangle's area, so large triangles weigh more
        // in the sum and degenerate ones add nothing.
        const Vec3 area = Cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += area;
    }
    for (Vertex& vertex : vertices) {
        const float length = Length(vertex.normal);
        // Vertices that no triangle with an area uses point up.
        vertex.normal = length > 0 ? vertex.normal / length : kUp;
    }
}

void Mesh::Transform(const Mat4& matrix) {
    const VertexMover move(matrix);
    for (Vertex& vertex : vertices) vertex = move(vertex);
    for (auto& shape : blendShapes) {
        // Offsets are differences between positions, so they must not pick up the translation.
        for (Vec3& offset : shape) offset = matrix.TransformVector(offset);
    }
    if (move.Mirrors()) FlipTriangles(indices, 0);
}

// Only vertices and indices grow; the caller has to record the new range in `subMeshes` if it
// wants one. `other` must be a different mesh, since growing these arrays could move the ones
// being read.
void Mesh::Append(const Mesh& other, int subMesh, const Mat4& matrix) {
    constexpr std::uint32_t kUnused = ~0u;
    const VertexMover move(matrix);
    const SubMesh range = other.Sub(subMesh);
    const std::size_t first = indices.size();
    std::vector<std::uint32_t> copies(other.vertices.size(), kUnused);
    for (const std::uint32_t index : std::span(other.indices).subspan(range.first, range.count)) {
        // Each vertex is copied when an index first names it, so corners go on sharing vertices
        // and those of other submeshes stay out.
        if (copies[index] == kUnused) {
            copies[index] = static_cast<std::uint32_t>(vertices.size());
            vertices.push_back(move(other.vertices[index]));
        }
        indices.push_back(copies[index]);
    }
    if (move.Mirrors()) FlipTriangles(indices, first);
}

Mesh Mesh::Blended(std::span<const float> weights) const {
    // Normals are taken over as they are; only positions follow the shapes.
    Mesh blended{name, vertices, indices, subMeshes, {}};
    for (std::size_t shape = 0; shape < Min(weights.size(), blendShapes.size()); ++shape) {
        for (std::size_t i = 0; i < Min(vertices.size(), blendShapes[shape].size()); ++i) {
            // Weights are percentages: 50 adds half the offset, and several shapes add up.
            blended.vertices[i].position += blendShapes[shape][i] * (weights[shape] / 100);
        }
    }
    return blended;
}

MeshSource::MeshSource(MeshPtr mesh) {
    // A null mesh leaves no state at all, which the getters answer with a null mesh and empty
    // bounds.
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
    // Taking `make` out of the state before calling it makes it run once and frees what it
    // captured.
    if (state_->make) state_->mesh = Share(std::exchange(state_->make, nullptr)());
    return state_->mesh;
}

const Bounds& MeshSource::LocalBounds() const {
    static constexpr Bounds kNone;
    if (!state_) return kNone;
    // Bounds given to `Lazy` are answered without building the mesh; empty ones force the build
    // here.
    if (state_->bounds.Empty()) state_->bounds = Get()->ComputeBounds();
    return state_->bounds;
}

// Merges vertices that share a grid cell, facing, colour and finish, then drops the triangles that
// collapse or repeat. `cell` is the grid's edge length in mesh units and must be above zero.
Mesh Mesh::Coarsened(float cell) const {
    // Which of the six ways a normal leans most, so that the sides of a sharp edge stay apart.
    const auto facing = [](Vec3 normal) {
        const Vec3 size{std::abs(normal.x), std::abs(normal.y), std::abs(normal.z)};
        const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
        const float along = axis == 0 ? normal.x : axis == 1 ? normal.y : normal.z;
        // The normal (0.2, -0.9, 0.1) leans along y and is negative, which gives 1 * 2 + 1 = 3.
        return axis * 2 + (along < 0 ? 1 : 0);
    };
    using Key = std::tuple<int, int, int, int, std::uint32_t, std::uint32_t>;
    const auto pack = [](std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
        return static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(b) << 16 |
               static_cast<std::uint32_t>(c) << 8 | d;
    };
    std::map<Key, std::uint32_t> merged;
    std::vector<std::uint32_t> into(vertices.size());
    std::vector<int> members;
    Mesh coarse;
    coarse.name = name;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& vertex = vertices[i];
        const Vec3 at = vertex.position / cell;
        // `floor` keeps cells equally wide across zero: -0.5 falls in cell -1 and 0.5 in cell 0,
        // where a plain cast would put both in 0.
        const Key key{static_cast<int>(std::floor(at.x)),
                      static_cast<int>(std::floor(at.y)),
                      static_cast<int>(std::floor(at.z)),
                      facing(vertex.normal),
                      pack(vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a),
                      pack(vertex.finish.gloss, vertex.finish.metal, vertex.finish.glow, vertex.finish.daylight)};
        // The value offered is the index that the next new vertex will get, so it must be read
        // before the push below.
        const auto [found, isNew] = merged.try_emplace(key, static_cast<std::uint32_t>(coarse.vertices.size()));
        into[i] = found->second;
        if (isNew) {
            coarse.vertices.push_back(vertex);
            // The first vertex lends its remaining fields to the merged one; position and normal
            // restart at zero because they are summed.
            coarse.vertices.back().position = {};
            coarse.vertices.back().normal = {};
            members.push_back(0);
        }
        Vertex& joined = coarse.vertices[found->second];
        joined.position += vertex.position;
        joined.normal += vertex.normal;
        ++members[found->second];
    }
    for (std::size_t i = 0; i < coarse.vertices.size(); ++i) {
        Vertex& joined = coarse.vertices[i];
        // With a cell of 0.5, points at x = 0.7 and 0.9 both fall in cell 1 and meet at 0.8.
        joined.position = joined.position / static_cast<float>(members[i]);
        const float length = Length(joined.normal);
        joined.normal = length > 0 ? joined.normal / length : kUp;
    }
    for (int sub = 0; sub < SubMeshCount(); ++sub) {
        const SubMesh range = Sub(sub);
        const int first = static_cast<int>(coarse.indices.size());
        std::set<std::array<std::uint32_t, 3>> kept;
        for (int i = range.first; i + 2 < range.first + range.count; i += 3) {
            const std::uint32_t a = into[indices[i]], b = into[indices[i + 1]], c = into[indices[i + 2]];
            // Two corners fell into one vertex, so the triangle has no area left.
            if (a == b || b == c || c == a) continue;
            // The same triangle, whichever corner it starts from.
            const std::uint32_t least = std::min({a, b, c});
            // Turning keeps the winding: (5, 2, 9) and (9, 5, 2) both become (2, 9, 5), while a
            // triangle facing the other way stays distinct.
            const std::array<std::uint32_t, 3> turned = least == a   ? std::array{a, b, c}
                                                        : least == b ? std::array{b, c, a}
                                                                     : std::array{c, a, b};
            if (!kept.insert(turned).second) continue;
            coarse.indices.insert(coarse.indices.end(), {a, b, c});
        }
        // A submesh that lost all its triangles is still recorded, with a count of 0, so the
        // numbers of those after it do not shift.
        if (!subMeshes.empty()) coarse.subMeshes.push_back({first, static_cast<int>(coarse.indices.size()) - first});
    }
    return coarse;
}

} // namespace ruvo
