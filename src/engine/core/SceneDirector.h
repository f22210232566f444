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

    /// At the end of a frame: moves a pending load on, and switches when it is ready and allowed.
    void Advance();
    void Switch(int index);
};

} // namespace ruvo
