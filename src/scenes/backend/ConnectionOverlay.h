#pragma once

#include "engine/core/Object.h"

namespace ruvo::scenes {

/// The connection monitor, and the overlay that blocks the screen while a request runs.
void BuildConnectionMonitor(Object& lasting);

} // namespace ruvo::scenes
