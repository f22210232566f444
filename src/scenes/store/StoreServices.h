#pragma once

#include "engine/core/Object.h"

namespace ruvo::scenes {

/// What the store keeps for the whole run: the edition's façade, advertising with its screens, and analytics.
void BuildStoreServices(Object& lastingRoot);

} // namespace ruvo::scenes
