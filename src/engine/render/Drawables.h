#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"

namespace ruvo {

/// The mesh renderers as the views of one frame find them. A frame looks at the scene several times, from the camera,
/// the minimap and the sun, and each look would otherwise visit every renderer and its object anew: this reads them
/// once into one array, in the order of `MeshRenderer::All()`.
class Drawables {
public:
    /// What a view culls a renderer by.
    struct Entry {
        Bounds bounds;
        const MeshRenderer* renderer = nullptr;
        int layer = 0;
        bool castShadows = true, isStatic = false, mirrored = true;
    };

    /// Reads the renderers anew. Nothing may change them between this and the last view that uses it.
    void Take();

    /// Those that have a mesh.
    const std::vector<Entry>& Entries() const { return entries_; }
    /// Renderers, with or without a mesh, whose shadow is kept for the far view.
    std::size_t FixedCasters() const { return fixedCasters_; }

private:
    std::vector<Entry> entries_;
    std::size_t fixedCasters_ = 0;
};

} // namespace ruvo
