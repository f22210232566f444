#pragma once

#include "engine/core/Object.h"

namespace ruvo {

/// Owns the tree of objects and takes their components through their lives. Hooks may change anything, so every walk
/// works on a copy, and memory is freed only at the end of the frame.
class Lifecycle {
public:
    std::vector<Object*> roots;

    /// Brings the components under `object` in line with its activity.
    void ActivityChanged(Object& object);
    void EnabledChanged(Component& component);
    void Added(Component& component);

    /// Holds back creation until `EndBuilding` does it for the whole tree.
    void BeginBuilding() { building_ = true; }
    void EndBuilding();

    void StartPending();
    void TickStep() { Tick(Component::kStepTick, &Component::OnPhysicsStep); }
    void TickFrame() { Tick(Component::kFrameTick, &Component::OnFrame); }
    void TickAfterFrame() { Tick(Component::kAfterFrameTick, &Component::OnAfterFrame); }
    /// To every component that is active and enabled.
    void Broadcast(const std::function<void(Component&)>& send);

    void Doom(Object& object);
    void Doom(Component& component);
    void Destroy(const std::vector<Object*>& objects);
    /// Every object at the top of the tree, or those that are not kept across scenes.
    void DestroyRoots(bool keptToo);
    /// Destroys what is doomed and frees what is destroyed.
    void Collect();

private:
    using Components = std::vector<Component*>;

    static void SpreadActivity(Object& object, Components& affected);
    static bool CanRun(const Component& component);
    void Wake(const Components& components);
    void Rest(const Components& components);
    void Enable(Component& component);
    void Disable(Component& component);
    void Close(const Components& components);
    void JoinTicks(Component& component);
    void Tick(Component::Tick tick, void (Component::*hook)());

    Components ticking_[Component::kTickCount];
    std::vector<Ref<Component>> unstarted_;
    std::vector<Ref<Object>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<std::unique_ptr<Object>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    bool building_ = false;
};

} // namespace ruvo
