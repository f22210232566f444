#include "bench/Scenarios.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "app/Display.h"
#include "bench/CameraSight.h"
#include "bench/Handling.h"
#include "bench/Measure.h"
#include "bench/RaceGaps.h"
#include "bench/Roam.h"
#include "engine/core/Strings.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/SpawnCar.h"
#include "game/menu/LoadingScreen.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "play/Autopilot.h"
#include "play/Shortcuts.h"

namespace ruvo::bench {
namespace {

using play::Session;

/// Seconds since the system started this process, so with the loading of its libraries.
double ProcessAge() {
    constexpr int kStartTimeField = 21;
    const double ticks =
        ParseDouble(Split(platform::ReadFile("/proc/self/stat").value(), ' ').at(kStartTimeField)).value();
    return Read(CLOCK_BOOTTIME) - ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// From the menu, races one league race from the green light until the mission ends, with the autopilot at the wheel,
/// and goes back to the menu. The game CPU of each frame goes to `frameCpu`. Gives the simulated seconds raced and the
/// wall-clock seconds that they took.
std::pair<double, double> Race(Session& game, std::vector<double>& frameCpu, bool drawn) {
    constexpr double kLongestRace = 300; // seconds
    play::EnterRace(game, GameModeType::league_race);
    play::WaitForGreenLight(game);
    game.SetAutopilot(true);
    double raced = 0;
    const double spent = Measure(CLOCK_MONOTONIC, [&] {
        for (; raced < kLongestRace && GP::MissionRunning(); raced += Run::kFrame) {
            frameCpu.push_back(Measure(CLOCK_THREAD_CPUTIME_ID, [&] { game.Frame(); }));
            if (drawn) {
                game.Display().Prepare();
                Draw(game);
            }
        }
    });
    game.SetAutopilot(false);
    play::LeaveToMenu(game);
    return {raced, spent};
}

void League() {
    Report("lead_margin", LeadMargin(), "s");
    constexpr double kRacing = 600; // simulated seconds, over several races
    Session game({.player = "{}"});
    // The game's own work in the frames of a race that is drawn, the first of the run as a player's would be.
    std::vector<double> frameCpu;
    Race(game, frameCpu, true);
    Report("frame_cpu_p99", Percentile(frameCpu, 99) * kMilliseconds, "ms");

    double raced = 0, spent = 0;
    while (raced < kRacing) {
        const auto [seconds, wall] = Race(game, frameCpu, false);
        raced += seconds;
        spent += wall;
    }
    Report("sim_speed", raced / spent, "x");
}

void Load() {
    Session game({.player = "{}", .flags = {.server = "none"}});
    game.Frame();
    Draw(game);
    Report("first_frame", ProcessAge(), "s");

    game.WaitForMenu();
    // As the game's loop runs: the frame that switches scenes builds the world, and its meshes and programs are made
    // when the scene is first drawn, with the rehearsal of every hour and weather in its second frame.
    GameManager::ins()->SetMode(GameModeType::freeRide_offline);
    LoadingScreen::ins()->SwitchMap(kDrivingScene);
    double building = 0;
    for (int framesInScene = 0; framesInScene < 2;) {
        const double spent = Measure(CLOCK_MONOTONIC, [&] {
            game.Frame();
            game.Display().Prepare();
            Draw(game);
        });
        if (CF::SceneIndex(kDrivingScene)) {
            building += spent;
            ++framesInScene;
        }
    }
    Report("driving_scene", building, "s");
}

void Save() {
    constexpr int kSaves = 200;
    Session game({.player = "{}"});
    game.WaitForMenu();
    double cpu = 0, wall = 0;
    for (int i = 0; i < kSaves; ++i) {
        // The wall clock takes in the writing through to the disk.
        const double start = Read(CLOCK_THREAD_CPUTIME_ID);
        wall += Measure(CLOCK_MONOTONIC, [] { DH::ins()->Save(); });
        cpu += Read(CLOCK_THREAD_CPUTIME_ID) - start;
    }
    Report("save_cpu", cpu / kSaves * kMilliseconds, "ms");
    Report("save_wall", wall / kSaves * kMilliseconds, "ms");
}

constexpr Scenario kScenarios[] = {
    {"league", League}, {"city", City}, {"load", Load},   {"save", Save},   {"races", LeagueTable},
    {"trips", Trips},   {"tap", Tap},   {"grass", Grass}, {"sight", Sight}, {"roam", Roam},
};

} // namespace

std::span<const Scenario> Scenarios() { return kScenarios; }

} // namespace ruvo::bench
