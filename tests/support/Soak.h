#pragma once

#include <cstdlib>

#include "engine/core/Strings.h"

namespace ruvo::test {

inline int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? ParseInt(value).value_or(fallback) : fallback;
}

/// RUVO_SOAK=100 runs the random tests a hundred times as long.
inline int Rounds(int brief) { return brief * FromEnvironment("RUVO_SOAK", 1); }
/// RUVO_SEED=7 sends them down other paths.
inline int Seed() { return FromEnvironment("RUVO_SEED", 1); }

} // namespace ruvo::test
