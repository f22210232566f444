#pragma once

#include "game/gameplay/CheckpointChain.h"
#include "game/gameplay/MissionRule.h"

namespace ruvo {

/// Pass a chain of checkpoints against the clock; each one adds time.
class GP_MultyPoints : public MissionRule<GP_MultyPoints>, public CheckpointChain {
public:
    void Initialize(const ObjectList& chain);
    void Checkpoint(int id);
    void EndRace() { Finish(true); }
};

} // namespace ruvo
