#pragma once

#include <span>

namespace ruvo::bench {

/// A measurement of the real game, at 1280x720 with the default settings. It prints "name value unit" lines.
struct Scenario {
    const char* name;
    void (*run)();
};

std::span<const Scenario> Scenarios();

/// Scenarios with files of their own.
void City();
/// Memory over trips between the menu and a race, drawn.
void Trips();

} // namespace ruvo::bench
