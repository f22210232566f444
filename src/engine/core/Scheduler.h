#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace ruvo {

/// A started routine and the wait it stands in.
struct RoutineState {
    std::optional<Routine> routine;
    Component* owner = nullptr;
    std::string name;
    std::coroutine_handle<> waiting; ///< the routine itself, or one that it awaits
    Wait::Clock clock = Wait::Clock::Real;
    double due = 0;
    std::int64_t since = 0; ///< the frame, or step, in which the wait began
    bool ended = false;
};

/// Runs the routines, in the order they were started. An ended one is only marked, and freed by `Sweep`, so that any
/// routine can be stopped from anywhere.
class Scheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine, std::string_view name);
    /// All of the owner's routines, or those of one name.
    void Stop(const Component& owner, std::optional<std::string_view> name = std::nullopt);
    bool Running(const Component& owner, std::string_view name) const;

    void ResumeAfterStep() { ResumeDue(true); }
    void ResumeInFrame() { ResumeDue(false); }
    /// Never from inside a routine.
    void Sweep();

private:
    void ResumeDue(bool afterStep);
    static void Resume(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> routines_;
};

} // namespace ruvo
