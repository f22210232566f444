/*
 * Drives one run from the making of its services to their disposal. Each frame moves the clock,
 * starts pending components, takes the physics steps that are due, and then ticks components,
 * routines and systems in turn. Destruction and scene switches are left to the end of the frame.
 */
#include "engine/core/Run.h"

#include "engine/core/FrameClock.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Random.h"
#include "engine/core/SceneDirector.h"
#include "engine/core/Scheduler.h"
#include "engine/core/ServiceList.h"
#include "engine/core/Time.h"

namespace ruvo {
namespace {

using detail::ForEachSystem;

// Kept as a service so that the flag ends with the run and the next one starts without it.
struct QuitRequest {
    bool made = false;
};

} // namespace

Run::Run(std::uint64_t seed) {
    detail::DisposeServices(); // any that were asked for outside a run
    Service<FrameClock>();
    Service<Lifecycle>();
    Service<Scheduler>();
    Service<SceneDirector>();
    // Installed by hand because a first use through Service could not pass the seed.
    InstallService<RandomStream>(seed);
}

Run::~Run() {
    // Objects go first, while the services they may call still exist.
    Service<Lifecycle>().DestroyRoots(true);
    detail::DisposeServices();
}

void Run::Frame(double realSeconds) {
    FrameClock& clock = Service<FrameClock>();
    Lifecycle& tree = Service<Lifecycle>();
    Scheduler& routines = Service<Scheduler>();

    clock.BeginFrame(realSeconds);
    tree.StartPending();
    ForEachSystem(&System::BeginFrame);
    // Runs zero or more times: at scale 1 a frame of 1/60 s is shorter than the 0.02 s step, so
    // about one frame in six has none.
    while (clock.BeginStep()) {
        ForEachSystem(&System::BeforeStep);
        tree.TickStep();
        ForEachSystem(&System::Step);
        routines.ResumeAfterStep();
    }
    // The loop leaves less than one step in `unstepped`, which keeps the fraction within 0..1.
    detail::AfterSteps(static_cast<float>(clock.unstepped / Time::kStep));
    tree.TickFrame();
    routines.ResumeInFrame();
    ForEachSystem(&System::Animate);
    tree.TickAfterFrame();
    ForEachSystem(&System::EndFrame);
    tree.Collect();
    Service<SceneDirector>().Advance();
    ForEachSystem(&System::FrameDone);
}

void Run::Advance(double realSeconds) {
    // Rounds to the nearest count: 2 s gives 120 frames, 0.01 s gives one and 0.008 s none.
    for (auto frames = std::llround(realSeconds / kFrame); frames > 0; --frames) Frame();
}

void Run::SendPause(bool paused) {
    Service<Lifecycle>().Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void Run::SendFocus(bool focused) {
    Service<Lifecycle>().Broadcast([focused](Component& component) { component.OnFocus(focused); });
}

void Run::SendQuit() {
    Service<Lifecycle>().Broadcast([](Component& component) { component.OnQuit(); });
}

void Run::RequestQuit() { Service<QuitRequest>().made = true; }
bool Run::QuitRequested() { return Service<QuitRequest>().made; }

} // namespace ruvo
