#pragma once

namespace ruvo {

/// The steering keys as a driver feels them, whichever control they work. Held, a key eases the steering in: the first
/// tenths of a second turn the wheels only a little, so that a tap corrects the line, and a hold reaches full lock
/// after the settings' `keySteerSeconds`. Let go, or pushed the other way, the steering comes back at
/// `UIButtonGravity` a second. `steering` runs from -1 to 1, `keys` is -1, 0 or 1.
float SteerByKeys(float steering, float keys, float seconds);

} // namespace ruvo
