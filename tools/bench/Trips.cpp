#include <malloc.h>

#include "bench/Measure.h"
#include "bench/Scenarios.h"
#include "play/Shortcuts.h"

namespace ruvo::bench {
namespace {

constexpr int kSettling = 5, kTrips = 50;

/// Bytes that the allocator has handed out and not had back, in MiB.
double HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMebibyte;
}

/// Into a league race, a few seconds of it, and back to the menu.
void Trip(play::Session& game) {
    constexpr double kDriving = 1; // second
    play::EnterRace(game, GameModeType::league_race);
    play::WaitForGreenLight(game);
    game.SetAutopilot(true);
    game.Wait(kDriving);
    game.SetAutopilot(false);
    play::LeaveToMenu(game);
}

} // namespace

void Trips() {
    play::Session game({.player = "{}"});
    DrawEveryFrame(game);
    // The first trips make the art that is made when first seen, and fill the caches that are meant to last.
    for (int trip = 0; trip < kSettling; ++trip) Trip(game);
    const double resident = ResidentMemory(), heap = HeapInUse();
    for (int trip = kSettling; trip < kTrips; ++trip) Trip(game);
    Report("rss_growth", ResidentMemory() - resident, "MiB");
    Report("heap_growth", HeapInUse() - heap, "MiB");
    Report("rss", ResidentMemory(), "MiB");
}

} // namespace ruvo::bench
