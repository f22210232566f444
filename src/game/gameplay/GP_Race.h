#pragma once

#include "engine/core/ObjectList.h"
#include "game/gameplay/MissionRule.h"

namespace ruvo {

/// Drive the laps of a closed route. Checkpoint 0 is the start and finish line.
class GP_Race : public MissionRule<GP_Race> {
public:
    ObjectList checkpoints;
    int curPoint = 0; ///< the checkpoint to pass next
    int totalLap = 0;
    int playerFinalPos = 6;
    int CurLap = -1; ///< laps completed; -1 before the start line

    void Initialize(const ObjectList& route, int laps);
    /// The player touched a checkpoint; false when it was not the next one.
    bool Checkpoint(int id);
    void Lap();
    void EndRace();
    void Failed();
    int TotalLap() const { return totalLap; }
    void FinalPosition(int place) { playerFinalPos = place; }
};

} // namespace ruvo
