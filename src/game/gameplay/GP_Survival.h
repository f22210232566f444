#pragma once

#include "game/gameplay/MissionRule.h"

namespace ruvo {

/// Hold out against the police until the clock ends. The player's car counts their hits.
class GP_Survival : public MissionRule<GP_Survival> {
public:
    void Initialize(int budget);
    void End() { Finish(true); }
};

} // namespace ruvo
