/*
 * Packs the light of a scene into the uniform block, with spare fourth components carrying single
 * numbers such as exposure and haze. `SetLight` changes `FrameUniforms` in memory only;
 * `Device::BeginView` sends it.
 */
#include "engine/render/gl/FrameUniforms.h"

#include "engine/core/Lists.h"
#include "engine/render/Environment.h"

namespace ruvo::gl {
namespace {

void PackLocalLight(const Light* light, Vec4* slots) {
    // Cleared first, so that without a light the slots do not keep an earlier one.
    slots[0] = slots[1] = slots[2] = {};
    if (!light) return;
    // A spot fades from its axis to its rim; a point light's cone is always 1.
    const float rim = std::cos(light->spotAngle * kDegToRad / 2);
    // A spot of 60 degrees has its rim at 0.866 and a slope of about 9.7. Cosine times slope, less
    // rim times slope, then runs from 1.3 on the axis to 0 at the rim. The lower bound avoids
    // dividing by zero for a spot of no width.
    const float slope = light->type == Light::Type::Spot ? 1.3f / Max(1 - rim, 1e-3f) : 0;
    slots[0] = Pack(light->Owner().Position(), 1 / (light->range * light->range));
    slots[1] = Pack(Linear(light->color) * light->intensity, slope);
    slots[2] = Pack(-light->Owner().Forward(), slope > 0 ? -rim * slope : 1);
}

} // namespace

void FrameUniforms::SetLight(const SceneLight& light) {
    const Environment& environment = Environment::Get();
    const Atmosphere& air = light.air;
    const float sceneryLight = environment.sky ? light.above.y + light.direct.y * 0.5f : 1;
    lightDir = Pack(light.toLight, light.shadowStrength);
    lightColor = Pack(light.direct, environment.exposure);
    ambientAbove = Pack(light.above, environment.reflectionIntensity);
    ambientBelow = Pack(light.below, sceneryLight);
    zenith = Pack(air.zenith, air.night * air.clearness);
    horizon = Pack(air.horizon, light.hazePerMetre);
    sunGlow = Pack(air.sunGlow);
    sunDir = Pack(air.toSun, air.sunRadius);
    // Cloud dims the moon but never hides it: at no clearness, 0.12 of the night's value is left.
    moonDir = Pack(air.toMoon, IsShown(environment.moon) ? air.night * Lerp(0.12f, 1, air.clearness) : 0);
    cloudLit = Pack(air.cloudLit);
    cloudShade = Pack(air.cloudShade, air.cloudCover);
    for (int i = 0; i < SceneLight::kMaxLocalLights; ++i) PackLocalLight(At(light.local, i), &lights[i * 3]);
}

} // namespace ruvo::gl
