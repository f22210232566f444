/*
 * Reaches the desktop by starting its command-line programs. Links, application launches and
 * notices all pass through `Desktop::Launch`, which does nothing when the environment turns the
 * desktop off. One shared `Desktop` service also remembers the opened links and the last shared
 * text, whether or not the desktop is used.
 */
#include "platform/Desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/input/Devices.h"
#include "platform/Environment.h"

namespace ruvo::platform {
namespace {

/// Starts the desktop's programs, without a shell, and collects them when they end.
class Desktop final : public System {
public:
    std::vector<std::string> links;
    std::string shared;

    // Taken by value because `argv` wants writable pointers, which must stay valid until the
    // spawn. The list has to end with a null pointer.
    void Launch(std::vector<std::string> words) {
        if (!GetEnvironment().useDesktop) return;
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        // A browser outlives the game, and must not keep its sockets open.
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        // Closes descriptors 3 and up in the child; the three standard streams stay open.
        posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
        pid_t child = 0;
        const int error = posix_spawnp(&child, arguments[0], &files, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        // The spawn functions return the error number instead of setting `errno`.
        if (error) {
            Log::Warn("Cannot start {}: {}", words[0], std::strerror(error));
        } else {
            children_.push_back(child);
        }
    }

    void FrameDone() override {
        // `waitpid` gives 0 while the child still runs, so it stays listed. Its id, once it has
        // ended, or -1 on an error removes it. Without this call, ended children would remain as
        // zombies.
        std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    }

private:
    std::vector<pid_t> children_;
};

// Wants a scheme that starts with a letter: `mailto:` passes, while `file:` in any case, a plain
// path and a leading dash do not. The colon is looked for first, so `address[0]` exists when it is
// read.
bool IsOutsideAddress(const std::string& address) {
    const size_t colon = address.find(':');
    if (colon == address.npos || !std::isalpha(static_cast<unsigned char>(address[0]))) return false;
    const std::string scheme = ToLower(address.substr(0, colon));
    return scheme != "file" && scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.") == scheme.npos;
}

} // namespace

void OpenLink(const std::string& address) {
    if (!IsOutsideAddress(address)) return Log::Warn("Not a link that can be opened: {}", address);
    Service<Desktop>().links.push_back(address);
    Service<Desktop>().Launch({"xdg-open", address});
}

std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        // Works on bytes, not characters: a space becomes `%20`, and an é in UTF-8 becomes
        // `%C3%A9`.
        const bool plain = std::isalnum(c) || std::string_view("-._~").find(static_cast<char>(c)) != text.npos;
        encoded += plain ? std::string(1, static_cast<char>(c)) : Format("%{:02X}", c);
    }
    return encoded;
}

const std::vector<std::string>& OpenedLinks() { return Service<Desktop>().links; }

bool LaunchApplication(const std::string& id) {
    // A slash would let the id point outside the `applications` folders.
    if (id.empty() || id.find('/') != id.npos) return false;
    // The user's own folder comes before the system's, so its entry wins when both have the id.
    const std::string folders = Variable("XDG_DATA_HOME", Variable("HOME", "") + "/.local/share") + ":" +
                                Variable("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    for (const auto& folder : Split(folders, ':')) {
        const std::string entry = Format("{}/applications/{}.desktop", folder, id);
        // Relative folders are passed over, as are entries that cannot be read.
        if (entry[0] != '/' || access(entry.c_str(), R_OK) != 0) continue;
        Service<Desktop>().Launch({"gio", "launch", entry});
        // Means that an entry was found and handed over, not that the application has started.
        return true;
    }
    return false;
}

void ShareText(const std::string& text) {
    Service<Desktop>().shared = text;
    if (GetEnvironment().useDesktop) CopyToClipboard(text);
}

const std::string& SharedText() { return Service<Desktop>().shared; }

void ShowNotice(const std::string& title, const std::string& text, const std::string& icon) {
    // The `--` ends the options, so a title that begins with a dash is still taken as text.
    Service<Desktop>().Launch({"notify-send", "--app-name=Ruvo", "--icon=" + icon, "--", title, text});
}

} // namespace ruvo::platform
