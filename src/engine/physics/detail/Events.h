#pragma once

#include "engine/physics/Contact.h"

namespace ruvo::physics {

/// Something that two colliders did in a step. It is told after the step, when hooks may change anything.
struct Event {
    enum class Phase { Begin, Stay, End };

    Phase phase = Phase::Begin;
    bool trigger = false; ///< `first` is a trigger
    Ref<Collider> first, second;
    /// As `first` sees them.
    Vec3 relativeVelocity;
    std::vector<ContactPoint> points;

    void Deliver();
};

} // namespace ruvo::physics
