#pragma once

#include "engine/core/Service.h"

namespace ruvo::detail {

/// Calls a hook of every system of the run, in the order they were made.
void ForEachSystem(void (System::*hook)());
void AfterSteps(float fraction);
void DisposeServices();

} // namespace ruvo::detail
