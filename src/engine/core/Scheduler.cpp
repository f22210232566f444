/*
 * Keeps the started routines in a list and wakes those whose wait is over. Start runs a routine up
 * to its first wait, and ResumeDue takes it on from there, after physics steps or in the frame
 * pass. Stopping or finishing only sets `ended`; Sweep frees the coroutine later.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/FrameClock.h"
#include "engine/core/Service.h"

namespace ruvo {
namespace {

// Each pass ignores the waits of the other. Comparing strictly with `since` makes even a wait of 0
// seconds last: begun in frame 7, it can end in frame 8 at the earliest.
bool IsDue(const RoutineState& state, const FrameClock& time, bool afterStep) {
    if (state.clock == Wait::Clock::PhysicsStep) return afterStep && time.step > state.since;
    const double now = state.clock == Wait::Clock::Scaled ? time.now : time.realNow;
    return !afterStep && time.frame > state.since && now >= state.due;
}

} // namespace

RoutineHandle Scheduler::Start(Component& owner, Routine routine, std::string_view name) {
    const auto state = std::make_shared<RoutineState>();
    // Must precede the first resume, because a Wait reaches the state through the promise.
    routine.frame_.promise().state = state.get();
    // Taken before the move below, which empties `routine`.
    state->waiting = routine.frame_;
    state->routine.emplace(std::move(routine));
    state->owner = &owner;
    state->name = name;
    owner.ranRoutines_ = true;
    routines_.push_back(state);
    // Comes after the push, so that the routine can already be found and stopped by name while it
    // runs its first stretch.
    Resume(*state);
    return RoutineHandle(state);
}

void Scheduler::Stop(const Component& owner, std::optional<std::string_view> name) {
    if (!owner.ranRoutines_) return;
    for (const auto& state : routines_) {
        if (state->owner == &owner && (!name || state->name == *name)) state->ended = true;
    }
}

bool Scheduler::Running(const Component& owner, std::string_view name) const {
    return std::any_of(routines_.begin(), routines_.end(), [&](const auto& state) {
        return !state->ended && state->owner == &owner && state->name == name;
    });
}

void Scheduler::ResumeDue(bool afterStep) {
    const FrameClock& time = Service<FrameClock>();
    for (std::size_t i = 0; i < routines_.size(); ++i) { // grows as routines start others
        // Refers to the state on the heap, not to the list's slot, so it stays valid when Resume
        // makes the list grow.
        RoutineState& state = *routines_[i];
        if (!state.ended && IsDue(state, time, afterStep)) Resume(state);
    }
}

void Scheduler::Resume(RoutineState& state) {
    state.waiting.resume();
    // Asks the outermost routine, since `waiting` may name a nested one whose end does not end the
    // whole.
    if (state.routine->frame_.done()) state.ended = true;
}

void Scheduler::Sweep() {
    // Freeing a routine runs the destructors of its locals, which may start or stop others: do it off the list.
    std::vector<std::shared_ptr<RoutineState>> ended;
    for (auto& state : routines_) {
        if (state->ended) ended.push_back(std::move(state));
    }
    // Drops the slots emptied by the moves; the coroutines die after this, when `ended` leaves
    // scope.
    if (!ended.empty()) std::erase(routines_, nullptr);
}

} // namespace ruvo
