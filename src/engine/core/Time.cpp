/*
 * Advances the clocks once a frame and deals out the gathered game time as fixed physics steps.
 * BeginStep must be called until it returns false, which also ends the time in which Delta reports
 * the step's length.
 */
#include "engine/core/Time.h"

#include "engine/core/FrameClock.h"
#include "engine/core/Scalar.h"
#include "engine/core/Service.h"

namespace ruvo {

void FrameClock::BeginFrame(double realSeconds) {
    // After a long stall the game slows down rather than catching up in a burst of steps.
    constexpr double kLongestFrame = 1.0 / 3;
    constexpr float kSmoothing = 0.2f;
    // The cap applies to game time alone: a stall of 1 s at scale 0.5 adds 1/6 s here but the full
    // second to `realNow`.
    const double seconds = held ? 0 : Min(realSeconds, kLongestFrame) * scale;
    ++frame;
    realNow += realSeconds;
    now += seconds;
    unstepped += seconds;
    realDelta = static_cast<float>(realSeconds);
    delta = static_cast<float>(seconds);
    // The first frame has nothing to blend with. Later ones close a fifth of the gap: from 0.02
    // towards 0.03 gives 0.022.
    smoothDelta = frame == 1 ? delta : Lerp(smoothDelta, delta, kSmoothing);
}

bool FrameClock::BeginStep() {
    inStep = unstepped >= Time::kStep;
    if (inStep) {
        // The remainder carries over: 0.05 s yields two steps and leaves about 0.01 s.
        unstepped -= Time::kStep;
        ++step;
    }
    return inStep;
}

namespace Time {

float Delta() { return InPhysicsStep() ? kStep : Service<FrameClock>().delta; }
float RealDelta() { return Service<FrameClock>().realDelta; }
float SmoothDelta() { return Service<FrameClock>().smoothDelta; }
double Now() { return Service<FrameClock>().now; }
double RealNow() { return Service<FrameClock>().realNow; }
std::int64_t FrameCount() { return Service<FrameClock>().frame; }
bool InPhysicsStep() { return Service<FrameClock>().inStep; }
float Scale() { return Service<FrameClock>().scale; }
void SetScale(float scale) { Service<FrameClock>().scale = Max(scale, 0.0f); }
void SetHeld(bool held) { Service<FrameClock>().held = held; }

} // namespace Time
} // namespace ruvo
