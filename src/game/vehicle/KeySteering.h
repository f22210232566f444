#pragma once

namespace ruvo {

/// The steering keys as a driver feels them, whichever control they work. Held, a key eases the steering in: the first
/// tenths of a second turn the wheels only a little, so that a tap corrects the line, and a hold reaches full lock
/// after the settings' `keySteerSeconds`. Let go, or pushed the other way, the steering comes back at
/// `UIButtonGravity` a second. `steering` runs from -1 to 1, `keys` is -1, 0 or 1.
float SteerByKeys(float steering, float keys, float seconds);

/// A gamepad's stick as a driver feels it. `stick` is its sideways travel beyond the dead zone, -1..1. Small travels
/// steer finely (a third of the way turns the wheels about a tenth), and the steering eases toward what the stick asks
/// as a key's does, to full lock after the settings' `stickSteerSeconds`, so that a flick corrects the line and a full
/// hold takes a corner. Eased back or let go, the stick's steering follows at `UIButtonGravity` a second.
float SteerByStick(float steering, float stick, float seconds);

} // namespace ruvo
