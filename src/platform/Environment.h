#pragma once

#include <optional>
#include <string>

#include "platform/Settings.h"

namespace ruvo::platform {

/// Everything that a run takes from the machine. Tests and tools give their own.
struct Environment {
    Settings settings;
    std::string dataFolder; ///< private: the save, the names file and the preferences; made when missing
    std::string musicFolder;
    std::string deviceId;
    /// Where the calendar clock starts, in `Clock::Seconds`; it then follows the run's time. Unset: the machine's.
    std::optional<double> clockStart;
    /// Links open and reminders show on the desktop. Otherwise they are only recorded.
    bool useDesktop = false;
    /// Games are hosted and looked for on the local network. Otherwise no packet leaves the machine.
    bool useLocalNetwork = false;

    /// The player's own folders, device id, clock and desktop.
    static Environment OfThisMachine(Settings settings);
    /// Touches nothing outside `folder`: a fixed device id, a simulated clock, no server, free ports.
    static Environment Isolated(const std::string& folder);
};

/// A variable of the process, or `fallback` when it is unset or empty.
std::string Variable(const char* name, const std::string& fallback);

/// Where the player's files go unless a flag says otherwise.
std::string DefaultDataFolder();

/// Sets up the platform for the current run; call it first. Throws a `FatalError` when the data folder cannot be made.
/// A run that never calls it is isolated in a temporary folder.
void Install(const Environment& environment);

const Environment& GetEnvironment();

/// The full path of a file in the private data folder.
std::string DataPath(std::string_view name);

} // namespace ruvo::platform
