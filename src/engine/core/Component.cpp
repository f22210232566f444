/*
 * Passes a component's requests on to the services that carry them out: switching and removal to
 * `Lifecycle`, routines to `Scheduler`.
 */
#include "engine/core/Component.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"

namespace ruvo {
namespace {

// Both parameters are taken by value, since the coroutine outlives the call that made it and a
// reference could dangle.
Routine WaitThenCall(Wait wait, std::function<void()> action) {
    co_await wait;
    action();
}

} // namespace

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    // The new value is stored first; `Lifecycle` hears of it if it differs and the component has
    // an owner.
    if (std::exchange(enabled_, enabled) != enabled && owner_) Service<Lifecycle>().EnabledChanged(*this);
}

void Component::RemoveComponent() { Service<Lifecycle>().Doom(*this); }

bool Component::IsDoomed() const { return doomed_ || (owner_ && owner_->IsDoomed()); }

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
    if (ending_ || redundant_ || !owner_->ActiveInTree()) return {};
    return Service<Scheduler>().Start(*this, std::move(routine), name);
}

void Component::StopRoutine(std::string_view name) { Service<Scheduler>().Stop(*this, name); }

void Component::StopAllRoutines() { Service<Scheduler>().Stop(*this); }

bool Component::RoutineRunning(std::string_view name) const { return Service<Scheduler>().Running(*this, name); }

RoutineHandle Component::CallAfter(Wait wait, std::function<void()> action, std::string_view name) {
    return StartRoutine(WaitThenCall(wait, std::move(action)), name);
}

} // namespace ruvo
