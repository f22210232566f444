#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Options.h"
#include "engine/core/Signal.h"
#include "platform/Files.h"

namespace ruvo::app {
struct Display;
}

namespace ruvo::play {

class Autopilot;
class LocalServer;

/// Something that a script asked for could not be done, or did not hold.
struct PlayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct SessionOptions {
    /// JSON. With it the game starts from a player who has finished the tutorial and seen every hint, with this laid
    /// over the document ("{}" will do). Two more keys may stand in it: "account" is laid over the account that the
    /// session's own server keeps, and "prefs" holds preferences.
    std::optional<std::string> player;
    /// Without `server` the session runs its own, and without `dataDir` it uses a fresh folder.
    app::Options flags;
    int seed = 1;
    /// JSON, laid over the configuration of the session's own server.
    std::string serverConfig;
    /// The last word on the settings, the device id and the folders.
    std::function<void(platform::Environment&)> adjust;
};

/// The real game without a display, on simulated time. The managers can be reached directly while it lasts.
///
///     play::Session game({.player = R"({"res": {"coin": 500}})", .flags = {.edition = "cafe"}});
///     game.WaitForMenu();
///     game.Do("tap Shop \n expect 500");
class Session {
public:
    explicit Session(SessionOptions options = {});
    ~Session();

    /// Runs script lines. This and everything below throws a `PlayError` when it fails.
    void Do(std::string_view script);

    void Frame();
    void Wait(double seconds);
    /// False when `seconds` pass first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    /// Until the menu's loading screen is gone and, if the server is there, the game is online.
    void WaitForMenu();

    /// A real press on the control with that object name or visible text.
    void Tap(const std::string& target) { Hold(target, 0); }
    void Hold(const std::string& target, double seconds);
    /// At a point of the window, in pixels.
    void Press(Vec2 point, double seconds = 0);
    /// Between points given as fractions of the window, from its top left.
    void Drag(Vec2 from, Vec2 to, double seconds);
    bool CanTap(const std::string& target) const;
    /// A visible text contains it.
    static bool Sees(std::string_view text);
    void Expect(const std::string& text, double within = 0);
    /// A field of the player's document, such as "res.coin": a text as it stands, anything else as JSON.
    static std::string Value(const std::string& path);
    /// The visible texts and the controls that can be tapped.
    static std::string Describe();

    void SetAutopilot(bool on);
    void SetMinimised(bool minimised) { game_->SetMinimised(minimised); }
    /// Quits and starts again on the same folder. `whileClosed` may change the files, or the `Environment`.
    void Restart(const std::function<void()>& whileClosed = {});
    void Shot(const std::string& file);
    /// Plays on for so many seconds, and writes what the mixer made heard in them: a stereo WAV of 32-bit floats.
    void Record(const std::string& file, double seconds);

    /// Made at first use.
    app::Display& Display();
    bool HasServer() const { return server_ != nullptr; }
    /// The session's own; see "play/LocalServer.h".
    LocalServer& Server();
    platform::Environment& Environment() { return environment_; }

    Signal<> beforeFrame;

private:
    void Boot(bool withPlayer);
    void Quit();

    const SessionOptions options_;
    platform::TemporaryFolder folder_;
    platform::Environment environment_;
    std::unique_ptr<LocalServer> server_;
    std::unique_ptr<app::Display> display_;
    std::optional<app::Game> game_;
    std::unique_ptr<Autopilot> autopilot_;
    int runs_ = 0;
};

} // namespace ruvo::play
