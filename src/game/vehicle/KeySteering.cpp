#include "game/vehicle/KeySteering.h"

#include <cmath>

#include "engine/core/Scalar.h"

#include "game/vehicle/Kovra_Settings.h"

namespace ruvo {

float SteerByKeys(float steering, float keys, float seconds) {
    const Kovra_Settings& settings = Kovra_Settings::Instance();
    if (keys == 0 || steering * keys < 0) return MoveTowards(steering, 0, settings.UIButtonGravity * seconds);
    // The steering grows with the square of the time held, whatever the steps.
    const float root = std::sqrt(std::abs(steering)) + seconds / settings.keySteerSeconds;
    return keys * Min(root * root, 1.0f);
}

} // namespace ruvo
