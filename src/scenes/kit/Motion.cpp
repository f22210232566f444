/*
 * Adds named animation states to an object's one Animator, so that several can live side by side
 * under different names. Each state is a pose, a function of t from 0 to 1 that writes the alpha,
 * scale, offset or rotation of the object's rect. Poses set these values outright and do not add
 * to them, so two states that write the same field replace each other's result. Arrivals go
 * through PoseEntry and endless loops through AddEndless.
 */
#include "scenes/kit/Motion.h"

namespace ruvo::scenes::kit {
namespace {

constexpr float kEntrySeconds = 0.28f;
constexpr float kTravel = 70;
/// Cannot be seen, but still takes presses.
constexpr float kFaint = 0.001f;

/// `shown` runs from 0, out of sight, to 1, in place.
void PoseEntry(ui::Rect& rect, Entry entry, float shown) {
    const float away = kTravel * (1 - EaseOut(shown));
    rect.alpha = Max(EaseOut(shown), kFaint);
    switch (entry) {
    case Entry::Fade: break;
    case Entry::Pop: rect.scale = 0.8f + 0.2f * EaseBack(shown); break;
    case Entry::FromLeft: rect.offset = {-away, 0}; break;
    case Entry::FromRight: rect.offset = {away, 0}; break;
    case Entry::FromTop: rect.offset = {0, -away}; break;
    case Entry::FromBottom: rect.offset = {0, away}; break;
    }
}

/// The poses below hold their rect by reference: it sits on the animator's own object, and ends with it.
Animator& AddArrival(Object& object, Entry entry, std::string state, float delay = 0) {
    const float seconds = delay + kEntrySeconds;
    return AnimatorOf(object).AddState(std::move(state), seconds,
                                       [&rect = RectOf(object), entry, seconds, delay](float t) {
                                           // The wait is part of the state. With a delay of 0.1
                                           // the state lasts 0.38 seconds, so at t = 0.5 it is
                                           // 0.19 seconds in and shown is 0.09 / 0.28, about 0.32.
                                           PoseEntry(rect, entry, InverseLerp(delay, seconds, t * seconds));
                                       });
}

Animator& AddEndless(Object& object, const std::string& state, float seconds, Animator::Pose pose) {
    Animator& animator = AnimatorOf(object).AddLoop(state, seconds, std::move(pose));
    // Takes the place of any earlier default. A loop of another name waits until it is played.
    if (state == "idle") animator.defaultState = state;
    return animator;
}

} // namespace

Animator& AnimatorOf(Object& object) {
    auto* animator = object.Get<Animator>();
    return animator ? *animator : object.Add<Animator>();
}

Animator& Enter(Object& object, Entry entry, float delay) {
    Animator& animator = AddArrival(object, entry, "1", delay);
    animator.defaultState = "1";
    return animator;
}

void EnterInTurn(Object& parent, Entry entry, float interval) {
    // A skipped child still uses up its turn. At an interval of 0.05 the ninth child reaches 0.4,
    // and those after it arrive together with it.
    constexpr float kLongestDelay = 0.4f;
    float delay = 0;
    for (Object* child : parent.Children()) {
        // A tab's animator already gives "1" another meaning.
        if (!child->Get<Animator>()) Enter(*child, entry, Min(delay, kLongestDelay));
        delay += interval;
    }
}

Animator& EnterOnCue(Object& object, Entry entry) {
    Animator& animator = AddArrival(object, entry, "1");
    animator.AddState("waiting", 0, [&rect = RectOf(object)](float) { rect.alpha = kFaint; });
    animator.defaultState = "waiting";
    return animator;
}

Animator& InAndOut(Object& object, Entry entry, std::string in, std::string out, bool startsIn) {
    // Each goes on from where the other one stopped, so a state that is played twice does not jump.
    struct Travel {
        float shown, from, goal;
    };
    const float start = startsIn ? 1 : 0;
    // Shared by the poses of all three states, which keep it alive after this function returns.
    const auto travel = std::make_shared<Travel>(start, start, start);
    const auto advance = [&rect = RectOf(object), entry, travel](float t) {
        travel->shown = Lerp(travel->from, travel->goal, t);
        PoseEntry(rect, entry, travel->shown);
        // Alpha 0 in place of kFaint is what stops the presses. The goal is tested too, because on
        // the way in shown also starts at 0.
        if (travel->goal == 0 && travel->shown == 0) rect.alpha = 0;
    };
    const auto towards = [travel, advance](float goal) {
        return [travel, advance, goal](float t) {
            // A state starts with t at 0, and the place reached so far becomes its start: if in
            // has got to 0.5 when out is played, out runs from 0.5 to 0.
            if (t == 0) *travel = {travel->shown, travel->shown, goal};
            advance(t);
        };
    };
    advance(1);
    Animator& animator = AnimatorOf(object);
    // Hidden on its way, it is at its goal when it is shown again.
    animator.AddState("arrived", 0, [advance](float) { advance(1); });
    // Unlike Enter, this leaves an earlier default alone, so an "idle" loop added before still
    // plays by itself.
    if (animator.defaultState.empty()) animator.defaultState = "arrived";
    return animator.AddState(std::move(in), kEntrySeconds, towards(1))
        .AddState(std::move(out), kEntrySeconds / 2, towards(0));
}

Animator& Bump(Object& object, std::string state, float amount) {
    return AnimatorOf(object).AddState(
        std::move(state), 0.35f, [&rect = RectOf(object), amount](float t) { rect.scale = 1 + amount * Swell(t); });
}

Animator& Pulse(Object& object, std::string state, float amount) {
    return AddEndless(object, state, 1.1f,
                      [&rect = RectOf(object), amount](float t) { rect.scale = 1 + amount * Swell(t) * Swell(t); });
}

Animator& Bob(Object& object, std::string state, Vec2 reach) {
    return AddEndless(object, state, 1.2f,
                      [&rect = RectOf(object), reach](float t) { rect.offset = reach * (Swell(t) * Swell(t)); });
}

Animator& Spin(Object& object, std::string state, float secondsPerTurn) {
    // A full turn per loop, so the end of one meets the start of the next without a jump.
    return AddEndless(object, state, secondsPerTurn, [&rect = RectOf(object)](float t) { rect.rotation = -360 * t; });
}

Object& Spinner(Object& parent, const Place& place) {
    auto& arc = Shape(parent, place, {.color = kAccent.WithAlpha(0), .gradient = kAccent});
    arc.fillMode = ui::FillMode::Radial;
    arc.arcSweep = 300;
    arc.arcWidth = place.size.y / 8;
    Spin(arc.Owner());
    return arc.Owner();
}

// Resets the four rect fields that the poses here write, so it clears up after a loop that was
// stopped halfway.
Animator& Rest(Object& object, std::string state) {
    return AnimatorOf(object).AddState(std::move(state), 0, [&rect = RectOf(object)](float) {
        rect.offset = {};
        rect.scale = rect.alpha = 1;
        rect.rotation = 0;
    });
}

} // namespace ruvo::scenes::kit
