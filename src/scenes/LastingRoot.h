#pragma once

namespace ruvo::scenes {

/// Builds, with the first menu, everything that lasts the whole run.
void BuildLastingRoot();

} // namespace ruvo::scenes
