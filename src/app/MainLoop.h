#pragma once

#include "app/Options.h"

namespace ruvo::app {

/// Plays in a real window, on the machine's clock, until the player quits.
void Play(const Options& options);

} // namespace ruvo::app
