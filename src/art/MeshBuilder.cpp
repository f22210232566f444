/*
 * Collects vertices, already transformed, in one list and their indices in a list for each slot.
 * Shapes pass through `AddVertex`, which applies the transform and the brush, and `AddTriangle`,
 * which files the corners under `slot`. Both look at the transform, so it must stay the same from
 * a shape's first vertex to its last triangle. `Build` then regroups the vertices by sub-mesh and
 * empties the lists.
 */
#include "art/MeshBuilder.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "engine/core/Lists.h"

namespace ruvo::art {
namespace {

/// Unlike `Normalized`, it also serves for the tiny cross products of small faces.
Vec3 Unit(Vec3 v) {
    const float length = Length(v);
    // A face without area has no direction of its own; up keeps the division by zero out of the
    // mesh.
    return length > 0 ? v / length : kUp;
}

// The sign of the determinant: a scale of (1, -1, 1) gives -1, while two negative axes cancel out.
bool Mirrors(const Mat4& m) { return Dot(Cross(m.Column(0), m.Column(1)), m.Column(2)) < 0; }

Vec3 TransformNormal(const Mat4& m, Vec3 n) {
    // Crossing the columns keeps normals upright on their surface under an uneven scale. With a
    // scale of (2, 1, 1) the normal (1, 1, 0) becomes (1, 2, 0), still at right angles to the edge
    // (1, -1, 0), which is now (2, -1, 0). A mirror makes these products point the other way,
    // hence the final sign.
    const Vec3 x = m.Column(0), y = m.Column(1), z = m.Column(2);
    const Vec3 turned = Unit(Cross(y, z) * n.x + Cross(z, x) * n.y + Cross(x, y) * n.z);
    return Mirrors(m) ? -turned : turned;
}

Vec3 AreaOf(const std::vector<Vec3>& corners) {
    Vec3 area;
    // A fan from the first corner. On an outline that is not convex some of its triangles point
    // backward, and the sum cancels what they cover too much, so the result still faces the right
    // way.
    for (std::size_t i = 2; i < corners.size(); ++i)
        area += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return area;
}

/// The place in `ring` of a corner that can be cut off: convex, with no other corner inside its triangle.
int FindEar(const std::vector<Vec3>& corners, const std::vector<int>& ring, Vec3 normal) {
    const int count = Count(ring);
    const auto turn = [normal](Vec3 a, Vec3 b, Vec3 c) { return Dot(Cross(b - a, c - a), normal); };
    for (int i = 0; i < count; ++i) {
        const Vec3 a = corners[ring[(i + count - 1) % count]], b = corners[ring[i]], c = corners[ring[(i + 1) % count]];
        const auto inside = [&](int other) {
            const Vec3 p = corners[other];
            // Corners in the same place as one of the triangle's own do not count, or an outline
            // that touches itself would block its own ears.
            return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
        };
        if (turn(a, b, c) > 0 && std::none_of(ring.begin(), ring.end(), inside)) return i;
    }
    // No ear is left when the corners lie on one line; cutting the first still gives `Polygon` a
    // valid place.
    return 0;
}

} // namespace

std::uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 texturePoint) {
    vertices_.push_back(
        {transform.TransformPoint(position), TransformNormal(transform, normal), texturePoint, color, finish});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Slots that are passed over stay as empty lists and become empty sub-meshes, so a sub-mesh's
    // number remains its slot.
    if (slot >= Count(slots_)) slots_.resize(slot + 1);
    // A mirror reverses the clockwise order, and swapping two corners restores it.
    if (Mirrors(transform)) std::swap(b, c);
    slots_[slot].insert(slots_[slot].end(), {a, b, c});
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = Cross(b - a, c - a);
    const std::uint32_t first = AddVertex(a, normal, uv.At(0, 1));
    AddVertex(b, normal, uv.At(0.5f, 0));
    AddVertex(c, normal, uv.At(1, 1));
    AddTriangle(first, first + 1, first + 2);
}

void MeshBuilder::Quad(Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight) {
    // The cross product of the diagonals takes in all four corners, so a slightly bent quad gets
    // one normal between those of its two triangles.
    const Vec3 normal = Cross(topRight - bottomLeft, bottomRight - topLeft);
    const std::uint32_t first = AddVertex(bottomLeft, normal, uv.At(0, 1));
    AddVertex(topLeft, normal, uv.At(0, 0));
    AddVertex(topRight, normal, uv.At(1, 0));
    AddVertex(bottomRight, normal, uv.At(1, 1));
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void MeshBuilder::Polygon(const std::vector<Vec3>& corners) {
    const Vec3 normal = Unit(AreaOf(corners));
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const Vec3 corner : corners) AddVertex(corner, normal, uv.At(0.5f, 0.5f));
    std::vector<int> ring(corners.size());
    std::iota(ring.begin(), ring.end(), 0);
    // Each round cuts off one triangle and one corner, so five corners give three triangles.
    // `count` has to shrink along with `ring`, as the neighbours are found modulo `count`.
    for (int count = Count(ring); count >= 3; --count) {
        const int ear = FindEar(corners, ring, normal);
        AddTriangle(first + ring[(ear + count - 1) % count], first + ring[ear], first + ring[(ear + 1) % count]);
        ring.erase(ring.begin() + ear);
    }
}

std::uint32_t MeshBuilder::AddSkinVertices(const std::vector<std::vector<Vec3>>& rows, bool closedRows) {
    // A closed row repeats its first point as an extra column, so that u can reach 1 there instead
    // of running back to 0: 12 points make 13 columns. Rows must be as long as the first.
    const int height = Count(rows), points = Count(rows[0]), width = points + closedRows;
    const auto at = [&](int row, int column) {
        return rows[Clamp(row, 0, height - 1)][closedRows ? (column + points) % points : Clamp(column, 0, points - 1)];
    };
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const Vec3 point = at(row, column);
            // A neighbour in the same place adds nothing, whether it is a doubled row or the row
            // itself, clamped at the border. Each copy of a doubled row thus leans to its own side
            // only, which makes the edge sharp.
            const Vec3 up = Normalized(at(row + 1, column) - point) + Normalized(point - at(row - 1, column));
            Vec3 along;
            // Where a row has shrunk to a point, its neighbour shows which way it runs.
            for (const int near : {row, row + 1, row - 1}) {
                const Vec3 middle = at(near, column);
                along = Normalized(at(near, column + 1) - middle) + Normalized(middle - at(near, column - 1));
                if (along != Vec3{}) break;
            }
            // The first row is the bottom of the picture, so v falls from 1 to 0. The divisions
            // need two rows and two columns, which `Loft` makes sure of.
            AddVertex(point, Cross(up, along), uv.At(column / (width - 1.0f), 1 - row / (height - 1.0f)));
        }
    }
    return first;
}

void MeshBuilder::Loft(const std::vector<std::vector<Vec3>>& rows, bool closedRows) {
    if (rows.size() < 2 || rows[0].size() < 2) return;
    const std::uint32_t first = AddSkinVertices(rows, closedRows);
    const int width = Count(rows[0]) + closedRows;
    // Drops triangles that have collapsed, as at the tip of a cone or between doubled rows. The
    // limit applies to the transformed positions and to the square of twice the area.
    const auto addUnlessFlat = [this](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 corner = vertices_[a].position;
        if (LengthSquared(Cross(vertices_[b].position - corner, vertices_[c].position - corner)) > 1e-16f) {
            AddTriangle(a, b, c);
        }
    };
    for (int row = 0; row + 1 < Count(rows); ++row) {
        for (int column = 0; column + 1 < width; ++column) {
            const std::uint32_t low = first + row * width + column, high = low + width;
            addUnlessFlat(low, high, high + 1);
            addUnlessFlat(low, high + 1, low + 1);
        }
    }
}

void MeshBuilder::Append(const Mesh& mesh) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const Vertex& source : mesh.vertices) {
        // `AddVertex` has put the brush's colour and finish on the vertex; the mesh's own replace
        // them here, with only the colour tinted. The reference holds because no vertex is added
        // while it is in use.
        Vertex& copy = vertices_[AddVertex(source.position, source.normal, source.uv)];
        copy.color = source.color.ToColor() * color;
        copy.finish = source.finish;
    }
    const int firstSlot = slot;
    // `slot` moves on with the sub-meshes because `AddTriangle` reads it, and is put back below
    // for the shapes that follow.
    for (int sub = 0; sub < mesh.SubMeshCount(); ++sub, ++slot) {
        const Mesh::SubMesh range = mesh.Sub(sub);
        for (int i = range.first; i < range.first + range.count; i += 3) {
            AddTriangle(first + mesh.indices[i], first + mesh.indices[i + 1], first + mesh.indices[i + 2]);
        }
    }
    slot = firstSlot;
}

/// Each sub-mesh's vertices lie together, in the order of first use, so that drawing one shades none of the others'.
Mesh MeshBuilder::Build() {
    constexpr std::uint32_t kUnplaced = UINT32_MAX;
    Mesh mesh;
    mesh.vertices.reserve(vertices_.size());
    // Holds the latest place of each vertex. If the first sub-mesh took places 0 to 3, `first` is
    // 4 for the second, and a vertex placed at 2 gets a copy at 4 or later. Vertices that no
    // triangle uses are left out.
    std::vector<std::uint32_t> placed(vertices_.size(), kUnplaced);
    for (const auto& indices : slots_) {
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.subMeshes.push_back({Count(mesh.indices), Count(indices)});
        for (const std::uint32_t index : indices) {
            // A vertex that an earlier sub-mesh has taken is copied.
            if (placed[index] == kUnplaced || placed[index] < first) {
                placed[index] = static_cast<std::uint32_t>(mesh.vertices.size());
                mesh.vertices.push_back(vertices_[index]);
            }
            mesh.indices.push_back(placed[index]);
        }
    }
    vertices_.clear();
    slots_.clear();
    return mesh;
}

} // namespace ruvo::art
