#include "engine/render/Drawables.h"

namespace ruvo {
namespace {

/// Renderers lie all over memory, and by the next frame few of them are still in the cache. Asking for those this many
/// places ahead lets their reads overlap instead of waiting one after another.
constexpr std::size_t kReadAhead = 8;

} // namespace

void Drawables::Take() {
    const std::vector<MeshRenderer*>& all = MeshRenderer::All();
    entries_.clear();
    fixedCasters_ = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i + kReadAhead < all.size()) all[i + kReadAhead]->Prefetch();
        if (i + kReadAhead / 2 < all.size()) all[i + kReadAhead / 2]->Owner().Prefetch();
        const MeshRenderer* renderer = all[i];
        if (renderer->isStatic && renderer->castShadows) ++fixedCasters_;
        if (!renderer->Source()) continue;
        entries_.push_back({renderer->WorldBounds(), renderer, renderer->Owner().Layer(), renderer->castShadows,
                            renderer->isStatic, renderer->mirrored});
    }
}

} // namespace ruvo
