#pragma once

#include "platform/CommandLine.h"
#include "platform/Environment.h"

namespace ruvo::app {

/// The game's flags. An empty text leaves the choice to the settings file.
struct Options {
    std::string dataDir;
    std::string server; ///< a URL, or "none"
    std::string edition;
    std::string size = "1280x720";
    bool fullscreen = false;

    void AddTo(platform::CommandLine& line);

    /// These throw a `FatalError` that names a faulty flag.
    void Override(platform::Environment& environment) const;
    std::pair<int, int> WindowSize() const;
};

} // namespace ruvo::app
