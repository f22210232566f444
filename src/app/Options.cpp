/*
 * Turns the texts of the command line into changes to the environment and a window size. `AddTo`
 * binds the fields to their flags, and `Override` and `WindowSize` check them only when called,
 * after the line has been read.
 */
#include "app/Options.h"

#include "engine/core/Assets.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"

namespace ruvo::app {

void Options::AddTo(platform::CommandLine& line) {
    line.Option("--data-dir", dataDir, "the folder for the save and the preferences");
    line.Option("--server", server, "the back end's URL, or none to play offline");
    line.Option("--edition", edition, "googleplay (English), cafe or myket (Persian)");
    line.Option("--size", size, "the window's size, such as 1920x1080");
    line.Flag("--fullscreen", fullscreen, "fill the screen; F11 switches while playing");
}

void Options::Override(platform::Environment& environment) const {
    if (!dataDir.empty()) environment.dataFolder = dataDir;
    if (server == "none") {
        // Unlike an empty flag, which keeps the URL from the settings, "none" clears it.
        environment.settings.serverUrl.clear();
    } else if (server.starts_with("http://") || server.starts_with("https://")) {
        environment.settings.serverUrl = server;
    } else if (!server.empty()) {
        throw FatalError("--server: expected none or a URL such as http://127.0.0.1:3000, not " + server);
    }
    if (edition.empty()) return;
    const auto chosen = platform::ParseEdition(edition);
    if (!chosen) throw FatalError("--edition: expected googleplay, cafe or myket, not " + edition);
    environment.settings.edition = *chosen;
}

std::pair<int, int> Options::WindowSize() const {
    constexpr int kSmallest = 160, kLargest = 8192;
    const std::vector<std::string> sides = Split(size, 'x');
    // A side that is no number becomes 0, which is below `kSmallest`, so one error serves for bad
    // text and bad sizes alike: 100x720 fails too, since 100 < 160.
    const int width = ParseInt(At(sides, 0)).value_or(0), height = ParseInt(At(sides, 1)).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < kSmallest || std::max(width, height) > kLargest) {
        throw FatalError("--size: expected a width and a height such as 1280x720, not " + size);
    }
    return {width, height};
}

} // namespace ruvo::app
