/*
 * Flattens the renderer list into an array of culling data, rebuilt from scratch by each call.
 */
#include "engine/render/Drawables.h"

namespace ruvo {

void Drawables::Take() {
    const std::vector<MeshRenderer*>& all = MeshRenderer::All();
    entries_.clear();
    fixedCasters_ = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        MeshRenderer::ReadAhead(all, i, [](const MeshRenderer* ahead) -> const MeshRenderer& { return *ahead; });
        const MeshRenderer* renderer = all[i];
        // Counted before the mesh test, so a static caster without a mesh is in the count but not
        // in the entries.
        if (renderer->isStatic && renderer->castShadows) ++fixedCasters_;
        if (!renderer->Source()) continue;
        entries_.push_back({renderer->WorldBounds(), renderer, renderer->Owner().Layer(), renderer->castShadows,
                            renderer->isStatic, renderer->mirrored});
    }
}

} // namespace ruvo
