#pragma once

#include <ctime>
#include <functional>

namespace ruvo::play {
class Session;
}

namespace ruvo::bench {

constexpr double kMilliseconds = 1000;

/// Prints one "name value unit" line.
void Report(const char* name, double value, const char* unit);
/// Seconds that `work` takes on that clock.
double Measure(clockid_t clock, const std::function<void()>& work);
/// Draws the scene and the interface, and returns when the rasteriser has finished.
void Draw(play::Session& game);

} // namespace ruvo::bench
