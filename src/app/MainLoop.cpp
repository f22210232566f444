#include "app/MainLoop.h"

#include <chrono>
#include <random>
#include <thread>

#include "app/Display.h"
#include "app/Game.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Speakers.h"
#include "engine/input/Devices.h"
#include "engine/input/Input.h"
#include "platform/Reminders.h"

namespace ruvo::app {
namespace {

/// Holds the loop to sixty frames a second, and measures each.
class FramePacer {
public:
    /// Seconds since the last call.
    double Next(bool pacedByDisplay) {
        // A display of about 60 Hz sets the pace itself: sleeping up to its refresh would miss some.
        const auto frame = std::chrono::duration<double>(Run::kFrame * (pacedByDisplay ? 0.9 : 1));
        std::this_thread::sleep_until(last_ + frame);
        const auto now = std::chrono::steady_clock::now();
        return std::chrono::duration<double>(now - std::exchange(last_, now)).count();
    }

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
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
        elapsed += pacer.Next(window.WaitsForDisplay() && !game.Minimised());
        const WindowEvents events = devices.Poll();
        if (events.closed) break;
        if (events.minimised) game.SetMinimised(*events.minimised);
        if (events.focused) game.SetFocused(*events.focused);
        if (game.Minimised()) { // no frames run; the first one afterwards carries all the real time that passed
            if (speakers) speakers->Silence();
            platform::Reminders::ShowDue();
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
