#pragma once

#include "engine/core/Math.h"

namespace ruvo {

struct Environment;

/// The colours of the sky, worked out from the height of the sun, the thickness of the air and the clouds.
struct Atmosphere {
    Color zenith{}, horizon{};
    Color sunGlow = kBlack; ///< added to the horizon on the sun's side
    Color cloudLit = kClear, cloudShade = kClear;
    Vec3 toSun = kUp, toMoon = kUp;
    float sunRadius = 0; ///< radians
    float cloudCover = 0;
    float night = 0;     ///< 0 by day, 1 once the sun is well down
    float clearness = 1; ///< 0 under a closed cover of cloud
    float daylight = 1;  ///< how much of the light dark clouds let through

    static Atmosphere Of(const Environment& environment);
};

} // namespace ruvo
