/*
 * Puts an enabled wheel on the list of the rigid body above it, if there is one, and computes tyre
 * grip from slip.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/physics/detail/Body.h"

namespace ruvo {

float FrictionCurve::Grip(float slip) const {
    if (slip < extremumSlip) {
        // Half way to the extremum this gives 0.75 of its value; an `extremumSlip` of zero never
        // gets here.
        const float along = slip / extremumSlip;
        return stiffness * extremumValue * along * (2 - along);
    }
    const float fade = asymptoteSlip > extremumSlip ? SmoothStep(extremumSlip, asymptoteSlip, slip) : 1;
    return stiffness * Lerp(extremumValue, asymptoteValue, fade);
}

void WheelCollider::OnEnable() {
    if (auto* car = Owner().GetInParents<Rigidbody>()) physics::Body::Of(*car).wheels.push_back(this);
}

void WheelCollider::OnDisable() {
    if (auto* car = Owner().GetInParents<Rigidbody>()) std::erase(physics::Body::Of(*car).wheels, this);
    hit_ = {};
    grounded_ = false;
    spin_ = 0;
}

} // namespace ruvo
