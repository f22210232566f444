#pragma once

#include "engine/render/Listed.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace ruvo {

/// A simpler mesh that takes over with distance. It is drawn with the same materials.
struct Lod {
    MeshSource mesh;
    float from = 0; ///< metres from the camera to the nearest point of the bounds
};

/// What every drawer of meshes has.
struct MeshLook {
    /// One for each sub-mesh.
    std::vector<MaterialPtr> materials;
    /// Nearest first.
    std::vector<Lod> lods;
    /// Casts the shadow in place of the mesh on show.
    MeshSource shadowMesh;
    /// Metres between which it is drawn; a `drawDistance` of 0 means as far as the camera sees.
    float drawFrom = 0;
    float drawDistance = 0;
    bool castShadows = true;
    bool receiveShadows = true;
    /// It never moves, so its shadow is kept for the far view too: buildings, bridges, trees.
    bool isStatic = false;
    /// Drawn beyond the camera's far clip: hills, sea and skyline.
    bool backdrop = false;
    /// Shows in a "_MIRROR" floor.
    bool mirrored = true;
};

/// Draws a mesh at its object. Renderers with the same mesh and material are drawn together in one call.
class MeshRenderer : public Listed<MeshRenderer>, public MeshLook {
public:
    /// Multiplies the vertex colours, and does not stand in the way of drawing together.
    Color tint = kWhite;

    MeshRenderer() = default;
    MeshRenderer(MeshSource mesh, MaterialPtr material);
    MeshRenderer(MeshSource mesh, std::vector<MaterialPtr> materialList);

    /// Null when it has none.
    const MeshPtr& GetMesh() const { return mesh_.Get(); }
    const MeshSource& Source() const { return mesh_; }
    void SetMesh(MeshSource mesh);
    /// This renderer's own copy of its mesh, to dent. Ask anew for every change.
    Mesh& EditMesh();

    /// Null for a slot that it does not have.
    MaterialPtr SharedMaterial(int slot = 0) const;
    void SetMaterial(MaterialPtr material, int slot = 0);
    /// A copy that only this renderer uses, made at the first call.
    Material& OwnMaterial(int slot = 0);

    /// 0..100.
    void SetBlendShapeWeight(int shape, float weight);
    float BlendShapeWeight(int shape) const;

    /// The mesh with its blend shapes applied.
    const MeshSource& Shaped() const;
    const Bounds& WorldBounds() const;
    /// Asks the memory for what a frame reads of every renderer, ahead of reading it.
    void Prefetch() const {
        const char* const self = reinterpret_cast<const char*>(this);
        for (const char* line = self; line < self + sizeof(MeshRenderer); line += kCacheLine) __builtin_prefetch(line);
    }
    /// For a loop that reads `renderers` in turn, at `at`: renderers lie all over memory, and by the next frame few of
    /// them are still in the cache. Asks for the one `kReadAhead` places on, and for the pose of the one half as far
    /// on, so that their reads overlap instead of waiting one after another. `renderer` finds it in an element.
    template <class Elements, class Find>
    static void ReadAhead(const Elements& renderers, std::size_t at, Find renderer) {
        constexpr std::size_t kReadAhead = 8;
        if (at + kReadAhead < renderers.size()) renderer(renderers[at + kReadAhead]).Prefetch();
        if (at + kReadAhead / 2 < renderers.size()) renderer(renderers[at + kReadAhead / 2]).Owner().Prefetch();
    }

private:
    MeshSource mesh_;
    std::vector<float> weights_;
    std::vector<std::weak_ptr<Material>> ownMaterials_;
    mutable MeshSource shaped_;
    mutable Bounds worldBounds_;
    mutable std::optional<std::uint32_t> boundsPose_; ///< the pose version for which `worldBounds_` holds
};

/// Many copies of one mesh without an object for each, such as trees and posts. Each copy is culled and takes its
/// level of detail by itself, and all copies of a level are one call.
class MeshInstances : public Listed<MeshInstances>, public MeshLook {
public:
    struct Instance {
        Mat4 matrix;
        Color tint;
        Bounds bounds;
    };
    /// Copies added one after another, which mostly stand near each other, so that a view can pass over them at once.
    struct Block {
        int first = 0, count = 0;
        Bounds bounds;
    };
    static constexpr int kBlockSize = 32;

    MeshInstances(MeshSource mesh, MaterialPtr material);

    /// In world space, whatever the pose of the object. Give a lazy mesh its bounds, or this makes it.
    void Add(const Mat4& matrix, Color tint = kWhite);

    const MeshSource& Source() const { return mesh_; }
    const std::vector<Instance>& Instances() const { return instances_; }
    /// In the order of the copies.
    const std::vector<Block>& Blocks() const { return blocks_; }
    const Bounds& WorldBounds() const { return bounds_; }

private:
    MeshSource mesh_;
    std::vector<Instance> instances_;
    std::vector<Block> blocks_;
    Bounds bounds_;
};

} // namespace ruvo
