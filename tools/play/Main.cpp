/*
 * Reads a script and plays it in a `Session`. The command line is parsed twice: `main` parses it
 * to find the script, then `Play` parses it again into fresh `Arguments`, with the script's own
 * flags put in front.
 */
#include <filesystem>
#include <iostream>

#include "engine/core/Assets.h"
#include "engine/core/Strings.h"
#include "play/Session.h"

namespace ruvo::play {
namespace {

struct Arguments {
    SessionOptions session;
    std::string playerFile, scriptFile;
    platform::CommandLine line{"ruvo-play", "Plays Ruvo from a script, without a display and on simulated time."};

    Arguments() {
        session.flags.AddTo(line);
        line.Option("--seed", session.seed, "decides every draw of the run");
        line.Option("--player", playerFile,
                    "start after the tutorial, with this JSON file laid over the player's document");
        line.Option("script", scriptFile, "the script, or - for standard input");
    }
};

// Standard input can be read only once, so `main` passes the text on to `Play` and not the file
// name.
std::string Read(const std::string& file) {
    if (file == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    const auto text = platform::ReadFile(file);
    if (!text) throw FatalError("cannot read " + file);
    return *text;
}

/// A first line "# flags: ..." gives a script its own flags; the command line's come after them, and win.
std::vector<std::string> FlagsOf(const std::string& script, const std::string& scriptFile) {
    constexpr std::string_view kMark = "# flags:";
    // Without a line break, `find` returns `npos` and the whole script counts as its first line.
    const std::string first = script.substr(0, script.find('\n'));
    if (!first.starts_with(kMark)) return {};
    std::vector<std::string> flags = Split(first.substr(kMark.size()), ' ');
    // Doubled spaces leave empty words, which would otherwise be taken for arguments.
    std::erase(flags, "");
    for (std::size_t i = 1; i < flags.size(); ++i) {
        // A player file named in a script is relative to that script: `rich.json` in `runs/a.txt`
        // becomes `runs/rich.json`. An absolute path stays as it is.
        if (flags[i - 1] == "--player") flags[i] = std::filesystem::path(scriptFile).parent_path() / flags[i];
    }
    return flags;
}

int Play(const std::string& script, const std::vector<const char*>& words) {
    Arguments arguments;
    return arguments.line.Run(static_cast<int>(words.size()), words.data(), [&] {
        if (!arguments.playerFile.empty()) arguments.session.player = Read(arguments.playerFile);
        Session(arguments.session).Do(script);
        return 0;
    });
}

} // namespace
} // namespace ruvo::play

int main(int argc, char** argv) {
    ruvo::play::Arguments given;
    return given.line.Run(argc, argv, [&] {
        if (given.scriptFile.empty()) throw ruvo::FatalError("expected a script, or - for standard input");
        const std::string script = ruvo::play::Read(given.scriptFile);
        const std::vector<std::string> flags = ruvo::play::FlagsOf(script, given.scriptFile);
        // With the flags `--seed 3`, the call `ruvo-play --seed 7 a.txt` becomes `ruvo-play --seed
        // 3 --seed 7 a.txt`. The words point into `flags` and `argv`, so `flags` must outlive the
        // call to `Play`.
        std::vector<const char*> words{argv[0]};
        for (const std::string& flag : flags) words.push_back(flag.c_str());
        words.insert(words.end(), argv + 1, argv + argc);
        return ruvo::play::Play(script, words);
    });
}
