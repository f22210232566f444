/*
 * Starts the server and keeps it up until a signal ends it. `main` lets the command line fill an
 * `Options`, then `Serve` checks them, opens the accounts, listens and waits; what it built is
 * torn down in reverse on return.
 */
#include <csignal>
#include <cstdio>
#include <random>

#include "engine/core/Assets.h"
#include "game/playerdata/CF.h"
#include "platform/CommandLine.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "server/Backend.h"

namespace ruvo::server {
namespace {

struct Options {
    int port = 3000;
    std::string bind = "127.0.0.1";
    std::string dataDir = platform::DefaultDataFolder() + "/server";
    std::string configFile;
    bool network = false;
};

Config LoadConfig(const std::string& file) {
    if (file.empty()) return Config::Load();
    const auto text = platform::ReadFile(file);
    if (!text) throw FatalError("cannot read " + file);
    return Config::Load(*text, file);
}

/// Until the process is asked to end.
int Serve(const Options& options) {
    sigset_t endings;
    sigemptyset(&endings);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, signal);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr); // before any thread starts, so that only `sigwait` gets them

    // Port 0 passes, as it asks for a free one. In the 16 bits of a port 70000 would turn into
    // 4464, so it is refused here.
    if (options.port < 0 || options.port > UINT16_MAX) throw FatalError("--port: expected a number from 0 to 65535");
    if (!IsLoopback(options.bind)) {
        if (!options.network)
            throw FatalError("--bind: " + options.bind + " is not loopback; add --network to serve it");
        std::fprintf(stderr, "Warning: serving %s to the network, where requests and passwords travel in plain text\n",
                     options.bind.c_str());
    }
    if (!platform::MakeFolder(options.dataDir)) throw FatalError("cannot make the data folder " + options.dataDir);
    std::random_device entropy;
    // The seed joins two 32-bit draws, the first in the upper half: 1 and 2 would give 4294967298.
    // The first is widened before the shift, which 32 bits could not hold.
    Backend backend(LoadConfig(options.configFile), options.dataDir + "/accounts.sqlite",
                    std::uint64_t{entropy()} << 32 | entropy());
    // Declared after `backend`, which its handler refers to, so that it is destroyed first and no
    // request reaches a backend that is gone. The handler runs on the server's worker threads, so
    // several can be in it at once.
    const HttpServer http(
        options.bind, options.port, [&backend](const std::string& method, const std::string& body, int) {
            const double now = CF::StampOf(platform::DateTime::FromSeconds(platform::Clock::MachineSeconds()));
            return method.empty() ? Reply{} : backend.Answer(method, body, now);
        });
    std::printf("Serving on %s\n", http.Url().c_str());
    // Output to a pipe is buffered, and a program waiting there for the address would not see it
    // yet.
    std::fflush(stdout);
    int ending = 0;
    return sigwait(&endings, &ending);
}

} // namespace
} // namespace ruvo::server

int main(int argc, char** argv) {
    ruvo::server::Options options;
    ruvo::platform::CommandLine line("ruvo-server", "A stand-in for Ruvo's back end.");
    line.Option("--port", options.port, "3000 unless given; 0 takes a free one");
    line.Option("--bind", options.bind, "the address to listen on; loopback unless given");
    line.Option("--data-dir", options.dataDir, "the folder that holds the accounts");
    line.Option("--config", options.configFile, "a JSON file laid over assets/server.json");
    line.Flag("--network", options.network, "allow --bind to an address that other machines reach");
    return line.Run(argc, argv, [&options] { return ruvo::server::Serve(options); });
}
