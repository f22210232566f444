#pragma once

#include "game/gameplay/CheckpointChain.h"
#include "game/gameplay/MissionRule.h"

namespace ruvo {

/// Pass a chain of speed traps.
class GP_MultySpeed : public MissionRule<GP_MultySpeed>, public CheckpointChain {
public:
    int TotalSpeed = 0;

    void Initialize(const ObjectList& chain);
    void Checkpoint(int id);
    void EndRace() { Finish(true); }
};

} // namespace ruvo
