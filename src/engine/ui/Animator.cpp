/*
 * Runs one state at a time from a list searched by name. Play selects a state and poses its start,
 * OnFrame advances the clock and poses the progress, and a state that ends hands over to its
 * `next`. The current state is held as an index, where -1 means that none has played since the
 * animator was enabled.
 */
#include "engine/ui/Animator.h"

#include "engine/core/Lists.h"
#include "engine/core/Time.h"

namespace ruvo {

Animator& Animator::AddState(std::string name, float seconds, Pose pose, std::string next) {
    constexpr float kShortest = 1e-3f;
    const int index = IndexOf(name);
    Entry& entry = index >= 0 ? states_[index] : states_.emplace_back();
    // The minimum length keeps the division in Progress away from zero.
    entry = {std::move(name), Max(seconds, kShortest), std::move(pose), std::move(next)};
    return *this;
}

int Animator::IndexOf(std::string_view name) const {
    for (int i = 0; i < Count(states_); ++i) {
        if (states_[i].name == name) return i;
    }
    return -1;
}

void Animator::Play(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0 || !Enabled() || !Owner().ActiveInTree()) return;
    current_ = index;
    time_ = 0;
    if (states_[index].pose) states_[index].pose(0);
}

void Animator::SwitchTo(std::string_view name) {
    // A state that has ended without a successor is still the current one, so this does not
    // restart it.
    if (State() != name) Play(name);
}

void Animator::SetBool(std::string_view name, bool value) { SwitchTo(std::string(name) + (value ? ":on" : ":off")); }

std::string_view Animator::State() const { return current_ < 0 ? std::string_view() : states_[current_].name; }

float Animator::Progress() const { return current_ < 0 ? 1 : time_ / states_[current_].seconds; }

float Animator::Length() const { return current_ < 0 || !ActiveAndEnabled() ? 0 : states_[current_].seconds; }

void Animator::OnEnable() {
    current_ = -1;
    Play(defaultState);
}

void Animator::OnFrame() {
    // Retries a default state that could not start in OnEnable, or that was added later.
    if (current_ < 0) Play(defaultState);
    if (current_ < 0) return;
    const int playing = current_;
    const Entry& state = states_[playing];
    const bool finishedBefore = time_ >= state.seconds;
    time_ += scaledTime ? Time::Delta() : Time::RealDelta();
    if (state.next == state.name) {
        // The clock of a loop keeps growing and only the progress wraps: 0.75 s into a 0.5 s loop
        // is 1.5, posed as 0.5.
        if (state.pose) state.pose(Wrap(Progress(), 1));
    } else if (!finishedBefore) {
        // The last pose is exactly 1, even when the frame overshoots.
        if (state.pose) state.pose(Min(Progress(), 1.0f));
        // The pose may itself have called Play; the check leaves that choice alone. If `next`
        // names no state, Play returns and the last pose stays.
        if (current_ == playing && time_ >= state.seconds) Play(state.next);
    }
}

} // namespace ruvo
