#include "engine/render/Drawables.h"

namespace ruvo {

void Drawables::Take() {
    entries_.clear();
    fixedCasters_ = 0;
    for (const MeshRenderer* renderer : MeshRenderer::All()) {
        if (renderer->isStatic && renderer->castShadows) ++fixedCasters_;
        if (!renderer->Source()) continue;
        entries_.push_back({renderer->WorldBounds(), renderer, renderer->Owner().Layer(), renderer->castShadows,
                            renderer->isStatic, renderer->mirrored});
    }
}

} // namespace ruvo
