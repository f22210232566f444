#pragma once

#include "engine/physics/Collider.h"

namespace ruvo {

struct ContactPoint {
    Vec3 point;
    Vec3 normal; ///< from the other thing towards this one
};

/// Two things touching, as one of them sees it. It goes to the object of the body, or of a static collider.
struct Contact {
    Collider& own;
    Collider& other;
    /// The other's velocity minus this one's, before they struck; metres a second.
    Vec3 relativeVelocity;
    /// Empty when the contact ends.
    std::vector<ContactPoint> points;

    Object& OtherObject() const { return other.BodyObject(); }
    const std::string& Tag() const { return other.Tag(); }
};

} // namespace ruvo
