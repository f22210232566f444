#pragma once

namespace ruvo {

class Kovra_CarControllerV3;

/// The player's controls in one frame, in the order in which they are sent to a host.
struct DriverInput {
    float gas = 0, brake = 0;
    float left = 0, right = 0, steeringWheel = 0, gyro = 0; ///< these add up to the steering
    float handbrake = 0, nitro = 1;

    float Steering() const { return right - left + steeringWheel + gyro; }
    void ApplyTo(Kovra_CarControllerV3& car) const;
};

} // namespace ruvo
