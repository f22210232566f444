/*
 * Plays the game in an isolated folder on simulated time. Boot builds and starts a run, Quit ends
 * it, and Restart joins the two round a gap in which files may change. The waits here are loops
 * over Frame, which brings the autopilot, the server's clock and pending requests up to date
 * before it steps the game. The folder, the environment, the server and the display outlast a run;
 * the game and the autopilot do not.
 */
#include "play/Session.h"

#include "app/Display.h"
#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "game/backend/CheckConnection.h"
#include "game/menu/LoadingScreen.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "platform/Http.h"
#include "play/Autopilot.h"
#include "play/LocalServer.h"
#include "play/ReadyPlayer.h"

namespace ruvo::play {

Session::Session(SessionOptions options)
    : options_(std::move(options)), environment_(platform::Environment::Isolated(folder_.Path())) {
    options_.flags.Override(environment_);
    if (options_.flags.server.empty()) {
        // In a folder that lasts, the accounts must last too.
        const bool lasting = !options_.flags.dataDir.empty() && platform::MakeFolder(environment_.dataFolder);
        server_ = std::make_unique<LocalServer>(options_.serverConfig,
                                                lasting ? environment_.dataFolder + "/accounts.sqlite" : "",
                                                CF::StampOf(platform::DateTime::FromSeconds(*environment_.clockStart)));
        environment_.settings.serverUrl = server_->Url();
    }
    // Comes after the flags and the server's address, so that the callback can still replace
    // either.
    if (options_.adjust) options_.adjust(environment_);
    Boot(options_.player.has_value());
}

Session::~Session() { Quit(); }

void Session::Boot(bool withPlayer) {
    const auto [width, height] = options_.flags.WindowSize();
    // With seed 1 the first run gets 1 and the run after a restart 2: runs differ, yet the same
    // session gets the same seeds.
    game_.emplace(environment_, options_.seed + runs_++, Screen{width, height});
    // Needs the current run's data folder, hence after the game is built, and must come before
    // Start for the run to begin from this player.
    if (withPlayer) InstallReadyPlayer(*options_.player, server_.get());
    game_->Start();
}

void Session::Quit() {
    if (!game_) return;
    autopilot_.reset();
    game_->Quit();
    // The next Boot builds its game from this environment, so its clock goes on from where this
    // run stopped.
    environment_.clockStart = platform::Clock::Seconds();
    game_.reset();
}

void Session::Restart(const std::function<void()>& whileClosed) {
    Quit();
    if (whileClosed) whileClosed();
    Boot(false);
}

void Session::Frame() {
    // Requests take no simulated time, so that a run does not depend on the machine's speed: a frame waits for every
    // answer but those that the session's server holds back.
    constexpr float kPatience = 20; // seconds of real time
    // A minimised game lets its clock run on, but beforeFrame, the autopilot and the game's own
    // frame are skipped.
    if (game_->Minimised()) return platform::Clock::Advance(Run::kFrame);
    beforeFrame();
    if (autopilot_) autopilot_->Drive();
    if (server_) server_->SetTime(CF::GetCurTime());
    platform::Http::Settle(kPatience, [this](int port) { return server_ && server_->Holds(port); });
    game_->Frame();
}

void Session::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Session::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame and once after the last: 3 frames mean up to 4
    // tests, and 0 seconds one test without a frame.
    for (auto frames = std::llround(seconds / Run::kFrame); !condition(); --frames) {
        if (frames <= 0) return false;
        Frame();
    }
    return true;
}

void Session::WaitForMenu() {
    constexpr double kLongestLoad = 60, kTwoProbes = 11, kEntryAnimations = 1;
    const auto loaded = [] {
        const LoadingScreen* loading = LoadingScreen::ins();
        return CF::SceneIndex(kMenuScene) && !(loading && (loading->onLoading || IsShown(loading->panel)));
    };
    if (!WaitUntil(loaded, kLongestLoad)) throw PlayError("the menu did not open");
    if (!environment_.settings.serverUrl.empty()) {
        // The result is not looked at: a game still without data after this time goes on to the
        // last wait.
        WaitUntil([] { return !CheckConnection::ins() || CheckConnection::ins()->gotData; }, kTwoProbes);
    }
    Wait(kEntryAnimations);
}

std::string Session::Value(const std::string& path) {
    const JsonValue document = *JsonValue::Parse(ToJson(DH::ins()->playerData));
    const JsonValue* value = document.Find(path);
    if (!value) throw PlayError("the player's document has no " + path);
    return value->Is(JsonValue::Kind::Text) ? value->AsText() : value->Dump();
}

void Session::SetAutopilot(bool on) {
    if (on != (autopilot_ != nullptr)) autopilot_ = on ? std::make_unique<Autopilot>() : nullptr;
}

app::Display& Session::Display() {
    if (!display_) {
        const auto [width, height] = options_.flags.WindowSize();
        display_ = std::make_unique<app::Display>(Window::Options{.width = width, .height = height, .hidden = true});
    }
    return *display_;
}

void Session::Shot(const std::string& file) {
    Display().Draw();
    if (!Display().renderer.ReadPixels().SavePng(file)) throw PlayError("cannot write " + file);
}

LocalServer& Session::Server() {
    if (!server_) throw PlayError("this session has no server of its own");
    return *server_;
}

} // namespace ruvo::play
