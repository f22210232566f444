#pragma once

#include <map>

#include "engine/physics/detail/Events.h"
#include "engine/physics/detail/World.h"

namespace ruvo::physics {

/// Knows which bodies are inside which triggers. Only what has moved is looked at again.
class TriggerWatch {
public:
    explicit TriggerWatch(World& world) : world_(world) {}

    /// Adds what ended, and then what began or goes on.
    void Update(std::vector<Event>& events);

private:
    /// The serials of a trigger and of a body.
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Visit {
        Ref<Collider> trigger, visitor;
        const Fixture *triggerFixture, *visitorFixture; ///< valid while their colliders are
        bool seen = true;
        bool told = false;
    };

    void Test(const Fixture& trigger, const Fixture& solid);
    static bool Undisturbed(const Key& key, const Visit& visit);

    World& world_;
    std::map<Key, Visit> visits_;
};

} // namespace ruvo::physics
