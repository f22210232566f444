#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace ruvo::scenes {

/// Adds a pulsing outline to a layer that covers the screen. While it is shown it lies round the first shown object
/// of the interface that has one of these names, and there is nothing to see when there is none.
Object& AddSpotlight(Object& layer, std::vector<std::string> targets);

} // namespace ruvo::scenes
