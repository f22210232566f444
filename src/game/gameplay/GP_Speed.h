#pragma once

#include "game/gameplay/MissionRule.h"

namespace ruvo {

/// Pass the speed trap at the target speed or faster.
class GP_Speed : public MissionRule<GP_Speed> {
public:
    int speed = 0;        ///< the target, km/h
    int reachedSpeed = 0; ///< km/h at the trap

    void Initialize(int target);
    void Checkpoint();
    void End() { Finish(true); }
    int GetReachedSpeed() const { return reachedSpeed; }
};

} // namespace ruvo
