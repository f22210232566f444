/*
 * Boils the scene's lights and environment down to what one view needs. The strongest directional
 * light becomes the key light, the others compete for a few local places, and the ambient light
 * from below is derived from the key and the ambient light from above, so it is worked out last.
 * Colours are squared into linear light on the way in, and Diffused takes the root on the way out.
 */
#include "engine/render/SceneLight.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/render/Environment.h"

namespace ruvo {
namespace {

/// Makes a sun of 1.5 show a colour a little brighter than it is given.
constexpr float kDirectScale = 0.85f;
constexpr Vec3 kGroundTint{0.62f, 0.55f, 0.47f};
// The gain is full, a factor of 1.65, when the sun's direction has a height of 0.3 or less, and
// gone from 0.85 up.
constexpr float kLowSunGain = 0.65f;
constexpr float kGroundBounce = 0.16f;
/// Lower light would stretch shadows without end.
constexpr float kLowestLight = 0.14f;

} // namespace

SceneLight SceneLight::Of(const View& view, int localLimit) {
    const Environment& environment = Environment::Get();
    SceneLight light;
    light.air = Atmosphere::Of(environment);
    const Light* key = nullptr;
    for (const Light* candidate : Light::All()) {
        if (candidate->intensity <= 0) continue;
        const Vec3 position = candidate->Owner().Position();
        if (candidate->type == Light::Type::Directional) {
            // Of equally strong lights the first in the list stays.
            if (!key || candidate->intensity > key->intensity) key = candidate;
        } else if (view.Sees(position, candidate->range) && Distance(position, view.eye) < 4 * candidate->range + 20) {
            // The limit grows with the range: a lamp that reaches 10 m is dropped from 60 m on.
            light.local.push_back(candidate);
        }
    }
    // Distance counts in ranges: a lamp 10 m away that reaches 20 m (0.5) goes before one 6 m away
    // that reaches 8 m (0.75).
    const auto remoteness = [&view](const Light* it) { return Distance(it->Owner().Position(), view.eye) / it->range; };
    std::sort(light.local.begin(), light.local.end(),
              [&](const Light* a, const Light* b) { return remoteness(a) < remoteness(b); });
    light.local.resize(Min(Count(light.local), localLimit));

    if (key) {
        const Vec3 toKey = -key->Owner().Forward();
        // Raising the height changes the length, hence the normalizing. A light from below the
        // horizon is lifted too.
        light.toLight = Normalized(Vec3{toKey.x, Max(toKey.y, kLowestLight), toKey.z});
        light.direct = Linear(key->color) * (key->intensity * kDirectScale);
        // A low sun hardly lights the ground, and the eye makes up for some of that.
        if (key == environment.sun) light.direct *= 1 + kLowSunGain * SmoothStep(0.85f, 0.3f, toKey.y);
        light.shadowStrength = Clamp01(key->shadowStrength);
    }
    light.above = Linear(environment.ambient) * light.air.daylight;
    light.below = (light.above + light.direct * (light.toLight.y * kGroundBounce)) * kGroundTint;
    if (environment.hazeDistance > 0 && !view.orthographic) {
        // In clear air a thing at hazeDistance keeps 2^-1.5, about 35 percent, of its visibility;
        // with a clearness of 0 it keeps about 12.
        light.hazePerMetre = (1.5f + 1.6f * (1 - light.air.clearness)) / environment.hazeDistance;
    }
    return light;
}

Color SceneLight::Diffused() const {
    // The constant part keeps smoke from turning black: with no light at all it still shows as
    // 0.2.
    const Vec3 light = Min(above + direct * 0.45f + kOne * 0.04f, kOne);
    return {std::sqrt(light.x), std::sqrt(light.y), std::sqrt(light.z), 1};
}

} // namespace ruvo
