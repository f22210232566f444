/*
 * Runs the scenario named on the command line in this process, or, when none is named, starts this
 * same executable once for each scenario in turn and stops at the first failure.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/Scenarios.h"
#include "engine/core/Assets.h"
#include "platform/CommandLine.h"

namespace ruvo::bench {
namespace {

/// In a process of its own, since start-up time and peak memory are a process's.
bool RunApart(std::string name) {
    std::string program = "ruvo-bench";
    char* const words[] = {program.data(), name.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    // The status is read only once the spawn and the wait have succeeded; a child killed by a
    // signal leaves it nonzero, so that counts as failure too.
    return posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, words, environ) == 0 &&
           waitpid(child, &status, 0) > 0 && status == 0;
}

int Run(const std::string& choice) {
    for (const Scenario& scenario : Scenarios()) {
        if (choice.empty() && !RunApart(scenario.name)) return 1;
        if (choice != scenario.name) continue;
        scenario.run();
        return 0;
    }
    // A match has already returned from the loop, so a choice that gets here fits no scenario.
    if (!choice.empty()) throw FatalError("there is no scenario " + choice);
    return 0;
}

} // namespace
} // namespace ruvo::bench

int main(int argc, char** argv) {
    std::string choice;
    ruvo::platform::CommandLine line("ruvo-bench", "Measures Ruvo's speed and memory.");
    line.Option("scenario", choice,
                "league, city, load, save, races, trips, tap, grass, sight or roam; all unless given");
    return line.Run(argc, argv, [&choice] { return ruvo::bench::Run(choice); });
}
