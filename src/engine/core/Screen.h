#pragma once

#include "engine/core/Service.h"
#include "engine/core/Vec.h"

namespace ruvo {

/// The size of the window in pixels. The application keeps it current, also when nothing is drawn.
struct Screen {
    int width = 1280;
    int height = 720;

    static Screen& Get() { return Service<Screen>(); }
    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    float Aspect() const { return Size().x / Size().y; }
};

} // namespace ruvo
