#pragma once

#include "engine/render/Drawables.h"
#include "engine/render/View.h"

namespace ruvo {

/// The meshes that a view sees, each at its level of detail, gathered into as few draw calls as they allow.
class DrawList {
public:
    /// As the vertex shader takes it.
    struct Instance {
        Vec4 rows[3];
        Color tint;
    };

    /// One draw call.
    struct Batch {
        MeshPtr mesh;
        int subMesh = 0;
        MaterialPtr material;
        bool receiveShadows = true;
        bool insideOut = false; ///< under a mirroring scale
        int firstInstance = 0;
        int instanceCount = 0;
        Bounds bounds{};
        float distance = 0; ///< of its nearest instance

        int Triangles() const { return mesh->Sub(subMesh).count / 3 * instanceCount; }
    };

    /// Front to back, so that hidden pixels are not shaded.
    std::vector<Batch> solid;
    /// Back to front.
    std::vector<Batch> blended;
    std::vector<Instance> instances;

    void Gather(const View& view, const Drawables& drawables);

private:
    struct Item {
        const MeshPtr* mesh;
        int subMesh;
        const MaterialPtr* material;
        const void* group; ///< items can be drawn together only within one
        bool receiveShadows, insideOut;
        float distance;
        const Mat4* matrix;
        const Color* tint;
        const Bounds* bounds;
    };

    void Add(const View& view, const MeshLook& look, const MeshSource& mesh, const Mat4& matrix, const Color& tint,
             const Bounds& bounds);
    void FormBatches(const View& view);

    std::vector<Item> items_;
    std::vector<const Drawables::Entry*> seen_;
};

} // namespace ruvo
