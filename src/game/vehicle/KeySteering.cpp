#include "game/vehicle/KeySteering.h"

#include <cmath>

#include "engine/core/Scalar.h"

#include "game/vehicle/Kovra_Settings.h"

namespace ruvo {
namespace {

/// Eases `steering` toward `wanted` (-1..1): away from the middle with the square of the time, over `rampSeconds`
/// for the whole way; back toward it, or over to the other side, at `UIButtonGravity` a second.
float SteerToward(float steering, float wanted, float seconds, float rampSeconds) {
    const Kovra_Settings& settings = Kovra_Settings::Instance();
    if (steering * wanted < 0) return MoveTowards(steering, 0, settings.UIButtonGravity * seconds);
    if (std::abs(steering) >= std::abs(wanted))
        return MoveTowards(steering, wanted, settings.UIButtonGravity * seconds);
    // The steering grows with the square of the time held, whatever the steps.
    const float root = std::sqrt(std::abs(steering)) + seconds / rampSeconds;
    return Sign1(wanted) * Min(root * root, std::abs(wanted));
}

} // namespace

float SteerByKeys(float steering, float keys, float seconds) {
    return SteerToward(steering, keys, seconds, Kovra_Settings::Instance().keySteerSeconds);
}

float SteerByStick(float steering, float stick, float seconds) {
    // Mostly cubic, with a little of the travel itself so that the first millimetres still answer.
    constexpr float kStraight = 0.25f;
    const float travel = Clamp(stick, -1.0f, 1.0f);
    const float wanted = travel * (kStraight + (1 - kStraight) * travel * travel);
    return SteerToward(steering, wanted, seconds, Kovra_Settings::Instance().stickSteerSeconds);
}

} // namespace ruvo
