#pragma once

#include <functional>
#include <span>

#include "engine/render/Bounds.h"
#include "engine/render/Handles.h"
#include "engine/render/Image.h"

namespace ruvo {

/// How one vertex scales its material's values, each by 0..1, so that rubber, chrome and lamps can share one draw.
struct Finish {
    std::uint8_t gloss = 255;
    std::uint8_t metal = 255;
    std::uint8_t glow = 255;
    std::uint8_t daylight = 255; ///< how much of the sun and sky arrives: baked shade in corners and tunnels

    static constexpr Finish Of(float gloss, float metal = 0, float glow = 0, float daylight = 1) {
        return {ToByte(gloss), ToByte(metal), ToByte(glow), ToByte(daylight)};
    }
};

struct Vertex {
    Vec3 position{};
    Vec3 normal = kUp;
    Vec2 uv{};
    Rgba color{}; ///< multiplies the material's colour
    Finish finish{};
};

/// Triangles. The front of (a, b, c) is where Cross(b - a, c - a) points: clockwise as one looks at it.
struct Mesh {
    /// A run of `indices` that is drawn with one of the renderer's materials.
    struct SubMesh {
        int first = 0;
        int count = 0;
    };

    std::string name;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Empty means one that holds all indices.
    std::vector<SubMesh> subMeshes;
    /// For each shape, how far each vertex moves at weight 100.
    std::vector<std::vector<Vec3>> blendShapes;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    int SubMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    SubMesh Sub(int index) const { return subMeshes.empty() ? SubMesh{0, TriangleCount() * 3} : subMeshes[index]; }
    std::vector<Vec3> Positions() const;
    Bounds ComputeBounds() const;

    /// From the triangles that use each vertex: an edge is smooth where they share vertices.
    void RecalculateNormals();
    /// Moves all of it; a mirror keeps its faces outward.
    void Transform(const Mat4& matrix);
    /// Adds the triangles of one sub-mesh of another, with the vertices that they use, at the end of `indices`.
    void Append(const Mesh& other, int subMesh, const Mat4& matrix = {});
    /// A copy with the blend shapes applied at these weights, 0..100.
    Mesh Blended(std::span<const float> weights) const;
    /// A copy to be seen from afar. The vertices within one cube of `cell` metres that share a colour, a finish and
    /// roughly a facing become one, and the triangles that this shrinks to a line or a point are left out.
    Mesh Coarsened(float cell) const;
};

inline MeshPtr Share(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

/// A mesh, or a recipe that makes it when it is first drawn or read. Copies share the result.
class MeshSource {
public:
    MeshSource() = default;
    MeshSource(MeshPtr mesh);
    MeshSource(Mesh mesh) : MeshSource(Share(std::move(mesh))) {}
    /// With `bounds`, a mesh that is never in view is never made.
    static MeshSource Lazy(std::function<Mesh()> make, Bounds bounds = {});

    explicit operator bool() const { return state_ != nullptr; }
    /// Null for an empty source.
    const MeshPtr& Get() const;
    const Bounds& LocalBounds() const;

private:
    struct State {
        MeshPtr mesh;
        std::function<Mesh()> make;
        Bounds bounds;
    };

    std::shared_ptr<State> state_;
};

} // namespace ruvo
