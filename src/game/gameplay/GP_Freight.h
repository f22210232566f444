#pragma once

#include "game/gameplay/MissionRule.h"

namespace ruvo {

/// Bring the cargo to its destination, past the police, while its price falls with the clock.
class GP_Freight : public DestinationRule<GP_Freight> {
public:
    void Initialize() { onRace = true; }
};

} // namespace ruvo
