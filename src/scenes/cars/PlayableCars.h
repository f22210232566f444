#pragma once

namespace ruvo::scenes {

/// False for a model that this store edition withholds.
bool IsPlayable(int model);

} // namespace ruvo::scenes
