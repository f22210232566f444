#pragma once

#include "game/gameplay/MissionRule.h"

namespace ruvo {

/// Reach the destination in time and within a damage budget. The player's car counts the damage.
class GP_NoDamage : public DestinationRule<GP_NoDamage> {
public:
    void Initialize(int budget);
};

} // namespace ruvo
