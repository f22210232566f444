#pragma once

#include <optional>

#include "engine/core/Object.h"

namespace ruvo {

class Kovra_CarControllerV3;

/// The way out for a car that the ordinary reset would leave where it is stuck. When solid things hem it in where it
/// stands, when it has just stood still with its driver's foot down, or when a reset has not freed it a moment later,
/// it is put on the nearest free lane point, facing along the lane: in a race on the route, elsewhere on the
/// traffic's lane.
class StuckRescue final : public Component {
public:
    struct Spot {
        Vec3 position;
        Quat rotation;
    };

    static constexpr float kSettleSeconds = 1.5f; ///< after a reset, before it is judged
    static constexpr float kAgainSeconds = 6;     ///< a second reset this soon at the same place asks for the way out
    /// Seconds of gas or reverse at a standstill after which the car counts as held, by whatever holds it.
    static constexpr float kStalledSeconds = 1;

    /// Runs `ordinary`, the reset that the rules give, and then frees the car if that is not enough.
    static void Reset(Kovra_CarControllerV3& car, const std::function<void()>& ordinary);
    /// Solid things touch the car's body, or stand less than a hand's breadth from it.
    static bool Pinned(const Object& car);
    /// The car's body, with elbow room round it, would touch no solid and no car if it stood there.
    static bool RoomAt(const Object& car, Vec3 position, Quat rotation);
    /// The nearest place on a lane where the car would stand clear of every car and solid, with room to drive off, and
    /// from which it would not drive straight back to where it stands now, unless no other is near.
    static std::optional<Spot> FreePlace(const Object& car);
    /// Puts the car on `FreePlace`, at rest; false when there is none.
    static bool Free(Object& car);

    void OnFrame() override;
    /// Seconds that the car has stood with the gas or reverse pressed since it last moved.
    float Stalled() const { return stalled_; }

private:
    void WatchPedals();

    Vec3 resetAt_;
    float stalled_ = 0;
    float judgeIn_ = 0;       ///< seconds until the last reset is judged; 0 when none waits
    double lastReset_ = -1e9; ///< game time
};

} // namespace ruvo
