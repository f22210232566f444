#pragma once

#include "game/gameplay/MissionRule.h"

namespace ruvo {

/// Score at least as many goals as the other side.
class GP_Soccer : public MissionRule<GP_Soccer> {
public:
    int t1_points = 0; ///< the player's side
    int t2_points = 0;
    bool onTie = false; ///< the last match ended level

    void Initialize();
    void GetPoint(bool t1);
    void EndTime();
    void End(bool tie);
};

} // namespace ruvo
