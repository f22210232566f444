#include "app/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <thread>

#include "app/Display.h"
#include "app/Game.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Speakers.h"
#include "engine/input/Devices.h"
#include "engine/input/Input.h"
#include "game/menu/SaveWarning.h"
#include "platform/Http.h"
#include "platform/Reminders.h"

namespace ruvo::app {
namespace {

/// Seconds from one frame to the next: about a sixtieth, and if it can be a whole number of the display's refreshes,
/// so that every frame is shown for equally long.
double FramePeriod(int refreshRate) {
    constexpr double kShortest = 1.0 / 76, kLongest = 1.0 / 54;
    if (refreshRate == 0) return Run::kFrame;
    const double refreshes = std::round(refreshRate * Run::kFrame), period = refreshes / refreshRate;
    if (period < kShortest || period > kLongest) return Run::kFrame;
    // With a frame for each refresh the display sets the pace itself: sleeping up to its refresh would miss some.
    return refreshes == 1 ? period * 0.9 : period;
}

/// Holds the loop to its pace, and measures each frame.
class FramePacer {
public:
    /// Waits until the next frame is due, and returns the seconds since the last call.
    double Next(double period) {
        // Counted from when the last one was due, so that oversleeping does not add up.
        const auto length = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period));
        due_ = std::max(due_ + length, Clock::now());
        std::this_thread::sleep_until(due_);
        const auto now = Clock::now();
        return std::chrono::duration<double>(now - std::exchange(last_, now)).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point last_ = Clock::now(), due_ = last_;
};

} // namespace

void Play(const Options& options) {
    auto environment = platform::Environment::OfThisMachine(platform::Settings::Load());
    options.Override(environment);
    const auto [width, height] = options.WindowSize();
    Display display({.width = width, .height = height, .fullscreen = options.fullscreen});
    Window& window = display.window;
    Devices devices;
    const auto speakers = Speakers::Open();

    Game game(environment, std::random_device()(), {window.Width(), window.Height()});
    Service<Mixer>().speakers = speakers.get();
    game.Start();

    FramePacer pacer;
    double elapsed = 0;
    while (!Run::QuitRequested()) {
        elapsed += pacer.Next(FramePeriod(game.Minimised() ? 0 : window.RefreshRate()));
        const WindowEvents events = devices.Poll();
        if (events.closed && !SaveWarning::HoldClose()) break;
        if (events.minimised) game.SetMinimised(*events.minimised);
        if (events.focused) game.SetFocused(*events.focused);
        if (game.Minimised()) { // no frames run; the first one afterwards carries all the real time that passed
            if (speakers) speakers->Silence();
            platform::Reminders::ShowDue();
            platform::Http::Settle(0); // requests under way go on, or they would all be found timed out
            continue;
        }
        if (Input::Get().Pressed(Key::F11)) window.SetFullscreen(!window.Fullscreen());
        Screen::Get() = {window.Width(), window.Height()};
        game.Frame(std::exchange(elapsed, 0));
        display.Prepare();
        display.Draw();
        window.Present();
    }
    game.Quit();
}

} // namespace ruvo::app
