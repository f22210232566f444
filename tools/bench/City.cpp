// The free ride through the city, drawn at several settings in the rain by day and clear at night. Each figure is the
// worse of the two, and each setting's is printed for both.
#include <sys/resource.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Display.h"
#include "bench/Measure.h"
#include "bench/Scenarios.h"
#include "engine/render/Quality.h"
#include "game/playerdata/SettingsHandler.h"
#include "game/world/LightingHandler.h"
#include "play/Autopilot.h"
#include "play/Shortcuts.h"

namespace ruvo::bench {
namespace {

constexpr int kWarmUp = 120, kFrames = 600;

struct Setting {
    const char* figure;
    int graphics; ///< as the settings panel numbers them
    int shadow;
    float renderScale;
};
/// The first is what a new player has. The highest level shows everything the settings offer, at full size.
constexpr Setting kSettings[] = {{"fps", 2, 1, 0.6f}, {"fps_full", 2, 1, 1}, {"fps_best", 3, 4, 1}};

struct Hour {
    const char* name;
    float time;
    int weather; ///< as the pause panel's buttons number them
};
constexpr Hour kHours[] = {{"rain", 15, 2}, {"night", 23, 0}};

struct Run {
    double fps = 0;
    std::vector<double> cpu;     ///< seconds of the game and of the renderer's own work, by frame
    std::vector<double> drawing; ///< seconds of the main thread's drawing, with the driver's geometry work, by frame
    Renderer::Stats worst;
};

Run Drive(play::Session& game) {
    Run run;
    const double spent = Measure(CLOCK_MONOTONIC, [&] {
        for (int i = 0; i < kFrames; ++i) {
            const double frame = Measure(CLOCK_THREAD_CPUTIME_ID, [&] { game.Frame(); });
            run.drawing.push_back(Measure(CLOCK_THREAD_CPUTIME_ID, [&] { Draw(game); }));
            const Renderer::Stats drawn = game.Display().Stats();
            run.cpu.push_back(frame + drawn.ownSeconds);
            run.worst.drawCalls = std::max(run.worst.drawCalls, drawn.drawCalls);
            run.worst.triangles = std::max(run.worst.triangles, drawn.triangles);
        }
    });
    run.fps = kFrames / spent;
    return run;
}

void Apply(const Setting& setting, const Hour& hour) {
    SettingsHandler::ins()->Graphics(setting.graphics);
    SettingsHandler::ins()->Shadow(setting.shadow);
    Quality::Get().renderScale = setting.renderScale;
    LightingHandler::ins()->SetWeather_PausePanel(hour.weather);
    LightingHandler::ins()->SetTime(hour.time);
}

} // namespace

void City() {
    play::Session game({.player = R"({"prefs": {"autodaynight": 0, "autoweather": 0}})"});
    game.WaitForMenu();
    Draw(game);
    play::EnterFreeRide(game);
    play::Autopilot driver;
    driver.roams = true;
    game.beforeFrame.Add([&driver] { driver.Drive(); });
    Apply(kSettings[0], kHours[0]);
    for (int i = 0; i < kWarmUp; ++i) {
        game.Frame();
        game.Display().Prepare();
        Draw(game);
    }
    std::vector<double> cpu, drawing;
    Renderer::Stats worst;
    for (const Setting& setting : kSettings) {
        double slowest = 1e9;
        for (const Hour& hour : kHours) {
            Apply(setting, hour);
            // The weather glides to its goals, and the shadow maps are drawn anew.
            game.Wait(3);
            Draw(game);
            Run run = Drive(game);
            Report((std::string(setting.figure) + "_" + hour.name).c_str(), run.fps, "1/s");
            slowest = std::min(slowest, run.fps);
            if (&setting != kSettings) continue;
            cpu.insert(cpu.end(), run.cpu.begin(), run.cpu.end());
            drawing.insert(drawing.end(), run.drawing.begin(), run.drawing.end());
            worst.drawCalls = std::max(worst.drawCalls, run.worst.drawCalls);
            worst.triangles = std::max(worst.triangles, run.worst.triangles);
        }
        Report(setting.figure, slowest, "1/s");
    }
    std::sort(cpu.begin(), cpu.end());
    Report("frame_cpu_p99", cpu[cpu.size() * 99 / 100] * kMilliseconds, "ms");
    // The rasteriser's threads wait for the main thread's share of the drawing, which grows with the geometry.
    std::sort(drawing.begin(), drawing.end());
    Report("draw_cpu", drawing[drawing.size() / 2] * kMilliseconds, "ms");
    Report("draw_calls", worst.drawCalls, "calls");
    Report("triangles", worst.triangles, "triangles");
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Report("peak_rss", static_cast<double>(usage.ru_maxrss) / 1024, "MiB");
}

} // namespace ruvo::bench
