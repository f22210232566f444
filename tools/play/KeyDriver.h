#pragma once

#include "engine/core/Vec.h"

namespace ruvo {
class Kovra_CarControllerV3;
}

namespace ruvo::play {

/// Hands on the keyboard: turns wishes into presses of the driving keys, one frame at a time.
class KeyDriver {
public:
    bool savesNitro = false;

    ~KeyDriver() { LetGo(); }

    /// Heads for a point at a speed in metres a second, and backs out when the car is stuck.
    void Head(const Kovra_CarControllerV3& car, Vec3 aim, float speed);
    /// Reverses for a while at the next calls of `Head`; `steer` runs from -1 to 1.
    void BackOff(float seconds, float steer);
    void Halt(const Kovra_CarControllerV3& car);
    void LetGo();

private:
    struct Wish {
        float steer = 0;
        bool gas = false, brake = false, handbrake = false, nitro = false;
    };

    static void Press(const Wish& wish, float presentSteer);
    /// True while it is backing out.
    bool Unstick(const Kovra_CarControllerV3& car, float steer);

    float stuckSeconds_ = 0, backingSeconds_ = 0, backingSteer_ = 0;
};

} // namespace ruvo::play
