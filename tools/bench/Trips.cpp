#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

#include "bench/Measure.h"
#include "bench/Scenarios.h"
#include "engine/core/Assets.h"
#include "platform/Files.h"
#include "play/Shortcuts.h"

namespace ruvo::bench {
namespace {

constexpr int kSettling = 5, kTrips = 50;

/// The stand-in server in a process of its own, as a player's game has it. A server inside the game's process would
/// count its own memory with the game's: each of its many workers takes an allocator's arena of its own when it first
/// answers, so that the process grows by about a MiB a trip for as long as new workers come to answer.
class ServerApart {
public:
    ServerApart() {
        const std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "ruvo-server");
        int out[2];
        if (pipe(out) != 0) throw FatalError("cannot start the server: no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string name = "ruvo-server", port = "--port", any = "0", data = "--data-dir", folder = folder_.Path();
        char* const words[] = {name.data(), port.data(), any.data(), data.data(), folder.data(), nullptr};
        const bool started = posix_spawn(&server_, program.c_str(), &actions, nullptr, words, environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        // It says "Serving on URL" once it listens.
        FILE* said = fdopen(out[0], "r");
        char line[256] = {};
        const bool heard = started && said && std::fgets(line, sizeof line, said);
        if (said) std::fclose(said);
        const std::string text(line);
        const std::size_t at = text.find("http");
        if (!heard || at == std::string::npos) {
            if (started) kill(server_, SIGTERM);
            throw FatalError("cannot start " + program);
        }
        url_ = text.substr(at, text.find_last_not_of(" \n") + 1 - at);
    }
    ~ServerApart() {
        if (server_ <= 0) return;
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
    ServerApart(const ServerApart&) = delete;
    ServerApart& operator=(const ServerApart&) = delete;

    const std::string& Url() const { return url_; }

private:
    platform::TemporaryFolder folder_;
    pid_t server_ = 0;
    std::string url_;
};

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
    const ServerApart server;
    play::Session game({.player = "{}", .flags = {.server = server.Url()}});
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
