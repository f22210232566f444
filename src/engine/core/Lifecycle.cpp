/*
 * Takes components through creation, enabling, start, ticks, disabling and destruction as their
 * objects change. Wake and Rest handle whole groups in passes, so that one kind of hook has run
 * for the group before the next kind begins. Hooks may change the tree at any point, so flags are
 * set before the hook runs and checked again for each component. Destruction has two stages: Doom
 * queues, and Collect closes what is queued and then lets go of the dead.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"

namespace ruvo {

void Lifecycle::SpreadActivity(Object& object, Components& affected) {
    const bool active = object.activeSelf_ && (!object.parent_ || object.parent_->activeInTree_);
    // Descendants depend on this flag alone, so if it has not changed, nothing below has either.
    if (active == object.activeInTree_) return;
    object.activeInTree_ = active;
    affected.insert(affected.end(), object.components_.begin(), object.components_.end());
    for (Object* child : object.children_) SpreadActivity(*child, affected);
}

// The flags of the whole subtree are settled before the first hook runs. Under an inactive parent
// nothing flips, so `affected` is empty and no hook is called.
void Lifecycle::ActivityChanged(Object& object) {
    Components affected;
    SpreadActivity(object, affected);
    if (object.activeInTree_) {
        Wake(affected);
    } else {
        Rest(affected);
    }
}

void Lifecycle::EnabledChanged(Component& component) {
    if (component.enabled_) {
        Enable(component);
    } else {
        Disable(component);
    }
}

void Lifecycle::Added(Component& component) {
    if (component.redundant_) return Doom(component);
    component.OnAdded();
    if (!building_ && CanRun(component)) Wake({&component});
}

// While building_ is set, Wake and Enable return at once. Clearing it first lets the components
// gathered here be created together and then enabled.
void Lifecycle::EndBuilding() {
    building_ = false;
    Components all;
    for (Object* root : roots) {
        root->Visit([&all](Object& object) {
            if (object.activeInTree_) all.insert(all.end(), object.components_.begin(), object.components_.end());
        });
    }
    Wake(all);
}

bool Lifecycle::CanRun(const Component& component) {
    return component.owner_->activeInTree_ && !component.owner_->ending_ && !component.ending_ && !component.redundant_;
}

// Runs in two passes, so that in OnEnable a component can count on the others of its group having
// had their OnCreate, unless they could not run.
void Lifecycle::Wake(const Components& components) {
    if (building_) return;
    for (Component* component : components) {
        if (component->created_ || !CanRun(*component)) continue;
        component->created_ = true;
        component->OnCreate();
    }
    for (Component* component : components) Enable(*component);
}

void Lifecycle::Rest(const Components& components) {
    // Tasks are stopped for the whole group before the first OnDisable.
    for (Component* component : components) Service<Scheduler>().Stop(*component);
    for (Component* component : components) {
        // Asked again for each one, since an earlier OnDisable may have made its object active
        // again.
        if (!CanRun(*component)) Disable(*component);
    }
}

// On the first enabling the component waits in unstarted_, so OnEnable comes before OnStart, and
// ticks begin after that. Once started, it rejoins the tick lists at once.
void Lifecycle::Enable(Component& component) {
    if (building_ || component.running_ || !component.created_ || !component.enabled_ || !CanRun(component)) return;
    component.running_ = true;
    if (component.started_) {
        JoinTicks(component);
    } else {
        unstarted_.push_back(component);
    }
    component.OnEnable();
}

void Lifecycle::Disable(Component& component) {
    if (!component.running_) return;
    component.running_ = false;
    for (int tick = 0; tick < Component::kTickCount; ++tick) {
        // The entry is nulled rather than erased, because Tick may be walking this list by index;
        // -1 marks a component that is in no list.
        if (const int slot = std::exchange(component.slots_[tick], -1); slot >= 0) ticking_[tick][slot] = nullptr;
    }
    component.OnDisable();
}

void Lifecycle::JoinTicks(Component& component) {
    for (int tick = 0; tick < Component::kTickCount; ++tick) {
        if (!component.ticks_[tick]) continue;
        component.slots_[tick] = static_cast<int>(ticking_[tick].size());
        ticking_[tick].push_back(&component);
    }
}

void Lifecycle::StartPending() {
    for (std::size_t i = 0; i < unstarted_.size(); ++i) { // grows as components enable others
        Component* component = unstarted_[i];
        // One that was disabled and enabled again before its start is queued twice, and started_
        // stops the second entry. One that is disabled now is dropped, and Enable queues it again
        // later.
        if (!component || !component->running_ || component->started_) continue;
        component->started_ = true;
        JoinTicks(*component);
        component->OnStart();
    }
    unstarted_.clear();
}

void Lifecycle::Tick(Component::Tick tick, void (Component::*hook)()) {
    StartPending();
    Components& list = ticking_[tick];
    // Closes the gaps left by Disable and renumbers the rest: in [A, null, C], C moves from slot 2
    // to 1. With a stale slot, Disable would null another component's entry.
    if (std::erase(list, nullptr) > 0) {
        for (std::size_t i = 0; i < list.size(); ++i) list[i]->slots_[tick] = static_cast<int>(i);
    }
    // Those that join meanwhile wait for the next round, so that none is called twice.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        // Null when a hook earlier in this round disabled it.
        if (Component* component = list[i]) (component->*hook)();
    }
}

void Lifecycle::Broadcast(const std::function<void(Component&)>& send) {
    Components all;
    for (Object* root : roots) {
        for (Component* component : root->AllInChildren<Component>()) all.push_back(component);
    }
    for (Component* component : all) {
        // Tested at the moment of sending, as an earlier receiver may have disabled this one.
        if (component->running_) send(*component);
    }
}

// The flag lets an object into the queue once. Destroy sets it too, so an object that is already
// ending is not queued again.
void Lifecycle::Doom(Object& object) {
    if (!std::exchange(object.doomed_, true)) doomedObjects_.push_back(object);
}

void Lifecycle::Doom(Component& component) {
    if (!std::exchange(component.doomed_, true)) doomedComponents_.push_back(component);
}

void Lifecycle::Close(const Components& components) {
    // Marking all of them first makes CanRun false, so Rest disables every one that runs and no
    // hook can enable them again.
    for (Component* component : components) component->ending_ = true;
    Rest(components);
    for (Component* component : components) {
        // OnDestroy answers OnCreate: a component that was never created gets neither, and
        // clearing the flag prevents a second call.
        if (std::exchange(component->created_, false)) component->OnDestroy();
    }
}

void Lifecycle::Destroy(const std::vector<Object*>& objects) {
    std::vector<Object*> tops;
    Components components;
    for (Object* top : objects) {
        // An object listed after its own ancestor is already marked and goes with it.
        if (top->ending_) continue;
        tops.push_back(top);
        top->Visit([&components](Object& object) {
            object.ending_ = object.doomed_ = true;
            components.insert(components.end(), object.components_.begin(), object.components_.end());
        });
    }
    Close(components);
    for (Object* top : tops) {
        if (!top->IsAlive()) continue; // a hook destroyed something above it
        std::erase(top->Siblings(), top);
        top->parent_ = nullptr;
        top->Visit([](Object& object) {
            object.activeInTree_ = false;
            object.Expire();
            for (Component* component : object.components_) component->Expire();
        });
        deadObjects_.emplace_back(top);
    }
}

void Lifecycle::DestroyRoots(bool keptToo) {
    for (;;) { // closing hooks may make more
        // A copy, because Destroy takes objects out of the list they stand in while it works.
        std::vector<Object*> going = roots;
        std::erase_if(going, [keptToo](const Object* root) { return root->kept_ && !keptToo; });
        if (going.empty()) return Collect();
        Destroy(going);
    }
}

// Hooks may doom more, so the loop runs until both queues are empty. Each batch is swapped out
// first, which lets Doom append to a fresh queue while the old one is walked.
void Lifecycle::Collect() {
    while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
        for (const Ref<Component>& doomed : std::exchange(doomedComponents_, {})) {
            Component* component = doomed;
            // Already gone, for instance with its object.
            if (!component) continue;
            Close({component});
            std::erase(component->owner_->components_, component);
            component->Expire();
            deadComponents_.emplace_back(component);
        }
        for (const Ref<Object>& object : std::exchange(doomedObjects_, {})) {
            if (object) Destroy({object});
        }
    }
    Service<Scheduler>().Sweep();
    deadComponents_.clear();
    deadObjects_.clear();
}

} // namespace ruvo
