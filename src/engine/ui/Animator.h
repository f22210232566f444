#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace ruvo {

/// Plays named states on anything: a panel, a camera rig, a prop. A state is a length and a function that poses its
/// subject for a progress of 0..1.
///
///     animator.AddState("open", 0.3f, [&rect](float t) { rect.scale = EaseOut(t); });
class Animator final : public Component {
public:
    using Pose = std::function<void(float progress)>;

    /// Played from its start each time the animator is switched on; may be empty.
    std::string defaultState;
    /// Off: it runs on real time, so that the interface stays alive in a pause.
    bool scaledTime = false;

    /// Replaces a state of the same name. `next` is played when this one ends; a state that names itself loops.
    Animator& AddState(std::string name, float seconds, Pose pose, std::string next = {});
    Animator& AddLoop(const std::string& name, float seconds, Pose pose) {
        return AddState(name, seconds, std::move(pose), name);
    }

    /// From its start. Does nothing on a hidden or disabled animator, or for an unknown name.
    void Play(std::string_view name);
    /// The same, unless that state is the current one.
    void SwitchTo(std::string_view name);
    /// A boolean parameter is a pair of states, "name:on" and "name:off".
    void SetBool(std::string_view name, bool value);

    /// Empty before any state has played.
    std::string_view State() const;
    /// Time in the state over its length; it runs on past 1. An animator without a state counts as finished.
    float Progress() const;
    /// Seconds of the current state; 0 for a hidden animator.
    float Length() const;

    void OnEnable() override;
    void OnFrame() override;

private:
    struct Entry {
        std::string name;
        float seconds;
        Pose pose;
        std::string next;
    };

    int IndexOf(std::string_view name) const;

    std::vector<Entry> states_;
    int current_ = -1;
    float time_ = 0;
};

/// Plays a state on an animator that may be absent.
inline void PlayState(Animator* animator, std::string_view name) {
    if (animator) animator->Play(name);
}

/// Shapes for a progress of 0..1.
constexpr float EaseOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }
constexpr float EaseInOut(float t) { return SmoothStep(0, 1, t); }
/// Overshoots a little and settles.
constexpr float EaseBack(float t) { return 1 + (t - 1) * (t - 1) * (2.7f * (t - 1) + 1.7f); }
/// 0 at both ends, 1 in the middle.
inline float Swell(float t) { return std::sin(t * kPi); }

namespace ui {
using ruvo::Animator;
}

} // namespace ruvo
