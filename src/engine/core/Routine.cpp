/*
 * Passes control between nested coroutines: awaiting a routine runs it at once, its end resumes
 * the awaiter, and a wait leaves its wake-up terms in the shared RoutineState.
 */
#include "engine/core/Routine.h"

#include "engine/core/FrameClock.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"

namespace ruvo {

Routine::~Routine() {
    // Moving a Routine nulls the source's handle, so a single owner destroys the frame.
    if (frame_) frame_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    // Nested routines borrow the outermost one's state, so a wait at any depth updates the one
    // entry that the scheduler resumes.
    frame_.promise().state = caller.promise().state;
    frame_.promise().caller = caller;
    return frame_;
}

std::coroutine_handle<> Routine::Return::await_suspend(Frame finished) noexcept {
    if (finished.promise().caller) return finished.promise().caller;
    return std::noop_coroutine();
}

void Wait::await_suspend(Routine::Frame waiting) const {
    // Sums of frame times fall a hair short of the round figure they stand for.
    constexpr double kRounding = 1e-6;
    const FrameClock& time = Service<FrameClock>();
    RoutineState& state = *waiting.promise().state;
    state.waiting = waiting;
    state.clock = clock;
    state.due = (clock == Clock::Scaled ? time.now : time.realNow) + seconds - kRounding;
    // IsDue compares this with the same counter: steps for a physics wait, frames otherwise.
    state.since = clock == Clock::PhysicsStep ? time.step : time.frame;
}

bool RoutineHandle::Running() const {
    const auto state = state_.lock();
    return state && !state->ended;
}

void RoutineHandle::Stop() const {
    if (const auto state = state_.lock()) state->ended = true;
}

} // namespace ruvo
