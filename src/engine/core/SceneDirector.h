#pragma once

#include <map>

#include "engine/core/Scenes.h"

namespace ruvo {

/// What lies behind `Scenes`.
struct SceneDirector {
    std::map<int, std::function<void()>> builders;
    std::shared_ptr<SceneLoad> pending;
    Signal<int> loaded;
    int current = -1;
    /// The new scene's first drawing frees the copies of the old one on the graphics device, and its second is
    /// rehearsed; the pages left free are handed back after that.
    static constexpr int kFramesToReturnPages = 2;
    int framesToReturnPages = 0;

    /// At the end of a frame: moves a pending load on, and switches when it is ready and allowed.
    void Advance();
    void Switch(int index);
};

} // namespace ruvo
