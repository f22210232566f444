#pragma once

#include <ctime>
#include <functional>
#include <vector>

namespace ruvo::play {
class Session;
}

/// What the scenarios measure with.

namespace ruvo::bench {

inline constexpr double kMilliseconds = 1000;
inline constexpr double kMebibyte = 1 << 20;

/// Prints a "name value unit" line.
void Report(const char* name, double value, const char* unit);

/// Seconds on that clock.
double Read(clockid_t clock);
/// Seconds that `work` takes on that clock.
double Measure(clockid_t clock, const std::function<void()>& work);
/// The value below which `percent` of them lie.
double Percentile(std::vector<double> values, int percent);

/// Draws the scene and the interface, and returns when the rasteriser has finished.
void Draw(play::Session& game);
/// Draws as the game's own loop does after every frame, so with the rehearsal of a new scene's second frame.
void DrawEveryFrame(play::Session& game);

/// Resident memory of this process, in MiB.
double ResidentMemory();

} // namespace ruvo::bench
