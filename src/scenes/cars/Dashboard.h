#pragma once

#include "game/vehicle/Kovra_DashboardInputs.h"
#include "scenes/kit/Basics.h"

namespace ruvo::scenes {

/// One round instrument: speed and gear inside arcs for the revs, the nitro and the turbo, over the warning lamps.
Kovra_DashboardInputs& BuildDashboard(Object& parent, const Place& place);

} // namespace ruvo::scenes
