#pragma once

#include "engine/core/Service.h"

namespace ruvo {

/// The graphics settings of the run.
struct Quality {
    enum class Shadows { Off, Hard, Soft };
    enum class ShadowResolution { Low, Medium, High, VeryHigh };

    static constexpr int kLevelCount = 4;

    /// 0..3: how far detail reaches, and whether there are smooth edges, mirror floors and bloom.
    int level = 2;
    /// The 3D picture's size as a fraction of the window's.
    float renderScale = 0.6f;
    Shadows shadows = Shadows::Hard;
    ShadowResolution shadowResolution = ShadowResolution::Low;
    float shadowDistance = 40; ///< metres

    static Quality& Get() { return Service<Quality>(); }
};

} // namespace ruvo
