#pragma once

#include "engine/core/Object.h"

namespace ruvo::bench {

/// Counts the frames in which a solid or another car stands between the chase camera and the roof of the player's car.
class CameraSight {
public:
    /// Once a frame, after the camera has moved. Frames without a chase view on the player's car are not counted.
    void Sample();
    /// The share of the counted frames, 0..1.
    double Blocked() const { return frames_ > 0 ? static_cast<double>(blocked_) / frames_ : 0; }
    /// The share in which the eye is nearer the car than its chosen distance allows, by a metre or more.
    double Close() const { return frames_ > 0 ? static_cast<double>(close_) / frames_ : 0; }
    /// Prints `camera_blocked` and `camera_close`, in percent.
    void Report() const;

private:
    Ref<Object> car_;
    float roof_ = 0; ///< metres above the car's origin
    int frames_ = 0, blocked_ = 0, close_ = 0;
};

/// A restless drive through the city by day, night and rain, and how often the camera lost sight of the car.
void Sight();

} // namespace ruvo::bench
