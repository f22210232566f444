#include "bench/Scenarios.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "app/Display.h"
#include "bench/CameraSight.h"
#include "bench/Handling.h"
#include "bench/Measures.h"
#include "bench/RaceGaps.h"
#include "bench/Roam.h"
#include "engine/core/Strings.h"
#include "game/gameplay/GP.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "play/Autopilot.h"
#include "play/Shortcuts.h"

namespace ruvo::bench {
namespace {

using play::Session;

double Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// Seconds since the system started this process, so with the loading of its libraries.
double ProcessAge() {
    constexpr int kStartTimeField = 21;
    const double ticks =
        ParseDouble(Split(platform::ReadFile("/proc/self/stat").value(), ' ').at(kStartTimeField)).value();
    return Read(CLOCK_BOOTTIME) - ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void League() {
    Report("lead_margin", LeadMargin(), "s");
    constexpr int kLongestRace = 300; // seconds
    Session game({.player = "{}"});
    play::EnterRace(game, GameModeType::league_race);
    play::WaitForGreenLight(game);
    game.SetAutopilot(true);
    int seconds = 0;
    const double spent = Measure(CLOCK_MONOTONIC, [&] {
        for (; seconds < kLongestRace && GP::MissionRunning(); ++seconds) game.Wait(1);
    });
    Report("sim_speed", seconds / spent, "x");
}

void Load() {
    Session game({.player = "{}", .flags = {.server = "none"}});
    game.Frame();
    Draw(game);
    Report("first_frame", ProcessAge(), "s");

    game.WaitForMenu();
    Draw(game);
    // The frame that switches scenes builds the world; its meshes are made when it is first drawn.
    double frameStart = 0, building = 0;
    game.beforeFrame.Add([&] {
        if (building == 0 && CF::SceneIndex(kDrivingScene)) building = Read(CLOCK_MONOTONIC) - frameStart;
        frameStart = Read(CLOCK_MONOTONIC);
    });
    play::EnterFreeRide(game);
    Report("driving_scene", building + Measure(CLOCK_MONOTONIC, [&] { Draw(game); }), "s");
}

void Save() {
    constexpr int kSaves = 200;
    Session game({.player = "{}"});
    game.WaitForMenu();
    const double spent = Measure(CLOCK_THREAD_CPUTIME_ID, [] {
        for (int i = 0; i < kSaves; ++i) DH::ins()->Save();
    });
    Report("save_cpu", spent / kSaves * kMilliseconds, "ms");
}

constexpr Scenario kScenarios[] = {
    {"league", League}, {"city", City},   {"load", Load},   {"save", Save}, {"races", LeagueTable},
    {"tap", Tap},       {"grass", Grass}, {"sight", Sight}, {"roam", Roam},
};

} // namespace

void Report(const char* name, double value, const char* unit) { std::printf("%s %.6g %s\n", name, value, unit); }

double Measure(clockid_t clock, const std::function<void()>& work) {
    const double start = Read(clock);
    work();
    return Read(clock) - start;
}

void Draw(Session& game) {
    game.Display().Draw();
    game.Display().window.Present();
}

std::span<const Scenario> Scenarios() { return kScenarios; }

} // namespace ruvo::bench
