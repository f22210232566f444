#pragma once

#include <vector>

#include "engine/core/Vec.h"

namespace ruvo::play {

/// A smooth line on the ground to drive along, with the speed that each of its bends allows.
class RacingLine {
public:
    struct Style {
        float grip = 9;     ///< metres a second squared, sideways
        float braking = 8;  ///< metres a second squared
        float endSpeed = 0; ///< metres a second at the end of an open line
        int rounding = 6;   ///< how often the corners are smoothed
        float leeway = 7;   ///< metres that smoothing may move the line
        bool closed = false;
    };

    RacingLine() = default;
    RacingLine(const std::vector<Vec3>& corners, const Style& style);

    bool Empty() const { return points_.empty(); }
    /// Moves on to the point nearest the car, and returns how far that is from it.
    float Follow(Vec3 position);
    Vec3 Ahead(float metres) const;
    /// The lowest speed, in metres a second, allowed within the next so many metres.
    float SpeedWithin(float metres) const;

private:
    int Index(int i) const;
    void Round(const Style& style);
    void PlanSpeeds(const Style& style);

    std::vector<Vec3> points_;
    std::vector<float> speeds_;
    int at_ = -1;
    bool closed_ = false;
};

} // namespace ruvo::play
