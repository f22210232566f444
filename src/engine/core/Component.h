#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace ruvo {

class Collider;
class Object;
struct Contact;

/// A piece of behaviour or data on an `Object`, made with `Object::Add`. Override the hooks you need.
class Component : public Tracked {
public:
    virtual ~Component();

    Object& Owner() const { return *owner_; }

    /// The component's own switch. Turning it off stops its hooks but not its routines.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`: switched on, on an object that is active in the tree.
    bool ActiveAndEnabled() const { return running_; }

    /// Removes this component, not its object, at the end of the frame.
    void RemoveComponent();
    /// It, or an object above it, will be destroyed at the end of this frame.
    bool IsDoomed() const;

    /// Runs the routine to its first wait. It ends when the object is switched off or destroyed; on an inactive object
    /// nothing starts.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    /// Stops every routine of this component that was started under `name`.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool RoutineRunning(std::string_view name) const;
    /// A routine that waits once, as in `CallAfter(Seconds(2), ...)`, and calls `action`.
    RoutineHandle CallAfter(Wait wait, std::function<void()> action, std::string_view name = {});

    /// Wraps a completion so that it does nothing once this component is gone.
    template <class Completion>
    auto WhileAlive(Completion completion) {
        return [self = Ref<Component>(this), completion = std::move(completion)](auto&&... args) mutable {
            if (self) completion(std::forward<decltype(args)>(args)...);
        };
    }

    /// Inside `Object::Add`, whether or not the object is active.
    virtual void OnAdded() {}
    /// Once, when the object is first active in the tree, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after being enabled and before the first step or frame.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After every `OnFrame`, the routines and the animators.
    virtual void OnAfterFrame() {}
    virtual void OnDisable() {}
    /// Only for a component that was created. Handles to it and to its neighbours still hold.
    virtual void OnDestroy() {}

    /// The object's world pose has changed. It is not reported again until that pose has been read; only take note
    /// here, and read it later.
    virtual void OnMoved() {}

    /// Sent by the physics after its step.
    virtual void OnContactBegin(const Contact& /*contact*/) {}
    virtual void OnContactStay(const Contact& /*contact*/) {}
    virtual void OnContactEnd(const Contact& /*contact*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    /// The window was minimised (true) or brought back. These three reach the active and enabled components.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

protected:
    Component() = default;

private:
    friend class Lifecycle;
    friend class Object;
    friend class Scheduler;
    template <class>
    friend class Manager;

    enum Tick { kStepTick, kFrameTick, kAfterFrameTick, kTickCount };

    Object* owner_ = nullptr;
    bool ticks_[kTickCount] = {};          ///< which of the repeated hooks the class overrides
    int slots_[kTickCount] = {-1, -1, -1}; ///< where it stands in the list of each
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool doomed_ = false;
    bool ending_ = false;
    bool redundant_ = false; ///< a second instance of a manager
    bool ranRoutines_ = false;
};

} // namespace ruvo
