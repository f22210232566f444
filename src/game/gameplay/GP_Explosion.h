#pragma once

#include "game/gameplay/MissionRule.h"

namespace ruvo {

/// Wreck traffic and parked cars until their points reach the target.
class GP_Explosion : public MissionRule<GP_Explosion> {
public:
    Ref<Object> Checkpoints; ///< shown while the mission runs
    int points = 0;
    int reachedPoints = 0;

    void Initialize(int target);
    void GetPoint(int gained);
    void End();
    void Failed();
};

} // namespace ruvo
