#pragma once

#include "game/gameplay/MissionRule.h"

namespace ruvo {

/// Collect the target in finished drift combos.
class GP_Drift : public MissionRule<GP_Drift> {
public:
    int points = 0;
    int reachedPoints = 0;

    void Initialize(int target);
    void GetPoint(int gained);
    void End() { Finish(reachedPoints >= points); }
};

} // namespace ruvo
