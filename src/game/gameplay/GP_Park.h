#pragma once

#include "game/gameplay/MissionRule.h"

namespace ruvo {

/// Reach the parking place in time without touching its cones.
class GP_Park : public DestinationRule<GP_Park> {
public:
    void Initialize(int budget);
};

} // namespace ruvo
