#pragma once

#include <type_traits>
#include <utility>

namespace ruvo {

/// A service that takes part in the frame. The hooks stand in the order in which a frame calls them.
class System {
public:
    virtual ~System() = default;

    /// Before any component: pointer presses, finished requests, network messages.
    virtual void BeginFrame() {}
    /// Each physics step: before the components' `OnPhysicsStep`, and after them.
    virtual void BeforeStep() {}
    virtual void Step() {}
    /// After the frame's steps, also when there were none. `fraction`, 0..1, is how far time is into the next step.
    virtual void AfterSteps(float /*fraction*/) {}
    /// After the components' `OnFrame` and the routines.
    virtual void Animate() {}
    /// After the components' `OnAfterFrame`.
    virtual void EndFrame() {}
    /// After the frame's destruction and scene switch; drawing comes next.
    virtual void FrameDone() {}
    /// The old scene's objects are gone and the new scene is about to be built.
    virtual void SceneUnloaded() {}
};

namespace detail {
template <class T>
inline T* serviceSlot = nullptr;
void AdoptService(System* system, void (*dispose)());
} // namespace detail

/// Makes the current run's one `T` from arguments. There must be none yet.
template <class T, class... Args>
T& InstallService(Args&&... args) {
    T* service = detail::serviceSlot<T> = new T(std::forward<Args>(args)...);
    System* system = nullptr;
    if constexpr (std::is_base_of_v<System, T>) system = service;
    detail::AdoptService(system, [] { delete std::exchange(detail::serviceSlot<T>, nullptr); });
    return *service;
}

/// The current run's `T` if it has been made.
template <class T>
T* FindService() {
    return detail::serviceSlot<T>;
}

/// The current run's one `T`, made at first use. Services end with the run, after all objects and the newest first.
template <class T>
T& Service() {
    if constexpr (std::is_default_constructible_v<T>) {
        if (!detail::serviceSlot<T>) return InstallService<T>();
    }
    return *detail::serviceSlot<T>;
}

} // namespace ruvo
