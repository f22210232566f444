#pragma once

#include <cstdint>

namespace ruvo {

/// What lies behind `Time`; the run winds it.
struct FrameClock {
    double now = 0, realNow = 0;
    double unstepped = 0; ///< game time that the physics has yet to cover
    float delta = 0, realDelta = 0, smoothDelta = 0;
    float scale = 1;
    std::int64_t frame = 0, step = 0;
    bool held = false, inStep = false;

    void BeginFrame(double realSeconds);
    /// Enters the next physics step if a whole one is due.
    bool BeginStep();
};

} // namespace ruvo
