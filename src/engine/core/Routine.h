#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace ruvo {

struct RoutineState;

/// A timed step routine: a coroutine that a component runs with `StartRoutine`, or that another routine awaits.
///
///     Routine Lamp::Blink(int times) {
///         for (int i = 0; i < times; ++i) { Toggle(); co_await Seconds(0.5f); }
///     }
///
/// Write routines as member or free functions and take parameters by value: references and the captures of a lambda
/// do not survive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// Goes back to the routine that awaited this one, if any.
    struct Return {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> caller;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { throw; }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const {}

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// What a routine awaits. Every wait lasts at least one frame.
struct Wait {
    enum class Clock { Scaled, Real, PhysicsStep };

    Clock clock;
    float seconds;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame waiting) const;
    void await_resume() const {}
};

/// Game time: stretched by the time scale, and endless while that is 0.
inline Wait Seconds(float seconds) { return {Wait::Clock::Scaled, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Clock::Real, seconds}; }
inline Wait NextFrame() { return {Wait::Clock::Real, 0}; }
/// Resumes after the next physics step and its contacts.
inline Wait NextPhysicsStep() { return {Wait::Clock::PhysicsStep, 0}; }

/// Names one started routine; harmless when empty or when the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool Running() const;
    /// Stopped from within, a routine runs on to its next wait and never wakes from it.
    void Stop() const;

private:
    std::weak_ptr<RoutineState> state_;
};

} // namespace ruvo
