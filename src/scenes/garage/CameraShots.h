#pragma once

#include "engine/core/Vec.h"

namespace ruvo::scenes::garage {

/// What the menu's camera looks at, and from where. With a yaw of 0 it stands behind the car.
struct Shot {
    Vec3 target;
    float yaw, pitch;
    float distance; ///< metres
};

/// From the rig to the camera, at a zoom of 0.
inline constexpr float kBoomLength = 6.5f;

/// How much further back the camera must stand for that car than for one of middling size.
float ZoomFor(int carId);
/// The shot of a customisation tab, which shows the tab's part on that car.
Shot TabShot(int tab, int carId);

} // namespace ruvo::scenes::garage
