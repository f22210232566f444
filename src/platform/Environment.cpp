/*
 * Settles where a run gets its folders, device id, clock and settings, and keeps the answer as one
 * service. Install puts a caller's environment in place; without it, the first GetEnvironment
 * falls back to an isolated one in a temporary folder. DataPath reads the same service, so Install
 * has to come before either is used.
 */
#include "platform/Environment.h"

#include <cstdlib>
#include <random>

#include "engine/core/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "platform/Cipher.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace ruvo::platform {
namespace {

// Early in a month: the game's time stamps jump at a month's end.
constexpr DateTime kIsolatedStart{.year = 2030, .month = 1, .day = 2, .hour = 12};
constexpr size_t kDeviceIdLength = 32;

// The default constructor serves a run without Install. A given environment leaves scratch empty,
// so its data folder is not deleted at the end.
struct Installed {
    Installed() : scratch(std::in_place), environment(Environment::Isolated(scratch->Path())) {}
    explicit Installed(Environment given) : environment(std::move(given)) {}

    // Declared before environment, whose initialiser reads its path.
    std::optional<TemporaryFolder> scratch;
    Environment environment;
};

/// The desktop names it in a line such as XDG_MUSIC_DIR="$HOME/Music".
std::string FindMusicFolder(const std::string& home) {
    constexpr std::string_view kKey = "XDG_MUSIC_DIR=\"", kHome = "$HOME";
    const std::string table = ReadFile(Variable("XDG_CONFIG_HOME", home + "/.config") + "/user-dirs.dirs").value_or("");
    for (const std::string& line : Split(table, '\n')) {
        if (!line.starts_with(kKey) || !line.ends_with('"')) continue;
        // For home "/home/player", the line XDG_MUSIC_DIR="$HOME/Tunes" has 27 characters;
        // dropping 15 in front and the closing quote leaves "$HOME/Tunes", which becomes
        // "/home/player/Tunes".
        const std::string path = line.substr(kKey.size(), line.size() - kKey.size() - 1);
        return path.starts_with(kHome) ? home + path.substr(kHome.size()) : path;
    }
    return home + "/Music";
}

/// The machine's id is confidential, so only a digest of it leaves the machine. Without one, a random id is kept.
std::string FindDeviceId(const std::string& home, const std::string& dataFolder) {
    std::string machine = ReadFile("/etc/machine-id").value_or("");
    const std::string kept = dataFolder + "/device-id";
    if (Trim(machine).empty()) machine = ReadFile(kept).value_or("");
    if (Trim(machine).empty()) {
        std::random_device entropy;
        // Four words of eight hex digits. If they cannot be written to the data folder, the next
        // run draws another id.
        machine = Format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
        if (MakeFolder(dataFolder)) ReplaceFile(kept, machine);
    }
    // The home folder is part of the digest, so two accounts on one machine get different ids.
    return HexDigest(Format("ruvo:{}:{}", Trim(machine), home)).substr(0, kDeviceIdLength);
}

} // namespace

std::string Variable(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

std::string DefaultDataFolder() { return Variable("XDG_DATA_HOME", Variable("HOME", ".") + "/.local/share") + "/ruvo"; }

Environment Environment::OfThisMachine(Settings settings) {
    const std::string home = Variable("HOME", ".");
    Environment environment;
    environment.settings = std::move(settings);
    environment.dataFolder = DefaultDataFolder();
    environment.musicFolder = FindMusicFolder(home);
    // Needs dataFolder set above, because a random id is kept there.
    environment.deviceId = FindDeviceId(home, environment.dataFolder);
    environment.useDesktop = environment.useLocalNetwork = true;
    return environment;
}

Environment Environment::Isolated(const std::string& folder) {
    Environment environment;
    environment.settings = Settings::Load();
    // The other loaded settings stay. The desktop and local network flags keep their default of
    // false.
    environment.settings.serverUrl.clear();
    environment.settings.ports = {0, 0};
    environment.dataFolder = folder;
    environment.musicFolder = folder + "/Music";
    environment.deviceId = "isolated-device";
    environment.clockStart = kIsolatedStart.Seconds();
    return environment;
}

void Install(const Environment& environment) {
    // Checked first, so a failure throws before anything is installed.
    if (!MakeFolder(environment.dataFolder)) throw FatalError("cannot make the data folder " + environment.dataFolder);
    std::string& serverUrl = InstallService<Installed>(environment).environment.settings.serverUrl;
    while (serverUrl.ends_with('/')) serverUrl.pop_back();
}

const Environment& GetEnvironment() { return Service<Installed>().environment; }

std::string DataPath(std::string_view name) { return Format("{}/{}", GetEnvironment().dataFolder, name); }

} // namespace ruvo::platform
