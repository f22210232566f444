#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Object.h"

namespace ruvo {

class Light;

/// A sun and a moon that follow curves and gradients through a day of fixed length.
class DayNightCycle : public Component {
public:
    float time = 0;          ///< 0..1 of the day
    float fullDayLength = 0; ///< seconds; at 0 the day stands still
    float startTime = 0.4f;
    Vec3 noon; ///< the light's angles at noon
    float timeRate = 0;
    Ref<Light> sun;
    Gradient sunColor;
    Curve sunInstensity;
    Ref<Light> moon;
    Gradient moonColor;
    Curve moonInstensity;
    /// Kept with the scene, and not applied.
    Curve lightingIntensityMultiplier, reflectionIntensityMultiplier;

    void OnStart() override;
    void OnFrame() override;

private:
    void Drive(Light* light, float risesAt, const Curve& brightness, const Gradient& color) const;
};

} // namespace ruvo
