/*
 * Turns script text into calls on a session, a line at a time. The first word of a line picks an
 * entry of the command table, and the entry's word counts are checked before its handler runs, so
 * a handler may index the words that those counts promise. Handlers report trouble by throwing a
 * PlayError; Do adds the line's number and what is on the screen, and the script ends there.
 */
#include <cstdio>
#include <map>

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "platform/Clock.h"
#include "play/LocalServer.h"
#include "play/Session.h"

namespace ruvo::play {
namespace {

using Words = std::vector<std::string>;

/// Split at blanks outside quotes, up to a comment.
Words ReadWords(std::string_view line) {
    Words words;
    // A # opens a comment only where a word would begin: a#b is one word, and a quoted "#" is
    // kept.
    for (line = Trim(line); !line.empty() && line.front() != '#'; line = Trim(line)) {
        const bool quoted = line.front() == '"';
        const std::size_t end = quoted ? line.find('"', 1) : line.find_first_of(" \t");
        if (quoted && end == line.npos) throw PlayError("a quote is not closed");
        // `quoted` counts as 1 to step over the opening quote: in "Play now" the closing one is at
        // 9, so 8 characters from 1 are taken. A last word with no blank after it has `end` at
        // npos and runs to the end of the line.
        words.emplace_back(line.substr(quoted, end - quoted));
        line.remove_prefix(end == line.npos ? line.size() : end + 1);
    }
    return words;
}

double Number(std::string_view word) {
    const auto number = ParseDouble(word.substr(word.starts_with('+')));
    if (!number) throw PlayError(Format("{} is not a number", word));
    return *number;
}

bool Choice(const std::string& word, const char* yes, const char* no) {
    if (word != yes && word != no) throw PlayError(Format("expected {} or {}", yes, no));
    return word == yes;
}

/// Of "TEXT [within SECONDS]".
double Within(const Words& words) {
    if (words.size() == 1) return 0;
    // The table lets two words through, so they are refused here.
    if (words.size() != 3 || words[1] != "within") throw PlayError("expected TEXT [within SECONDS]");
    return Number(words[2]);
}

void PressKey(Session& game, const Words& words) {
    const auto key = KeyFromName(words[0]);
    if (!key) throw PlayError("there is no key " + words[0]);
    const bool stroke = words.size() == 1;
    // Without a second word the key goes down here and up a frame later; with one, Choice decides
    // and the key is left in that state after the command.
    Input::Get().SetKey(*key, stroke || Choice(words[1], "down", "up"));
    game.Frame();
    if (!stroke) return;
    Input::Get().SetKey(*key, false);
    game.Frame();
}

void Type(Session& game, const Words& words) {
    if (!Input::Get().typing) throw PlayError("no field has the keyboard");
    Input::Get().Type(words[0]);
    game.Frame();
}

void CheckValue(Session&, const Words& words) {
    // An expected value may match as text or as a number, so 500 equals 500.0. The value must
    // parse first: two words that are not numbers both parse to nothing and would compare equal.
    const std::string value = Session::Value(words[0]);
    if (words.size() == 1) {
        std::printf("%s = %s\n", words[0].c_str(), value.c_str());
    } else if (value != words[1] && !(ParseDouble(value) && ParseDouble(value) == ParseDouble(words[1]))) {
        throw PlayError(Format("{} is {}", words[0], value));
    }
}

void ExpectAbsent(Session& game, const Words& words) {
    if (!game.WaitUntil([&] { return !Session::Sees(words[0]); }, Within(words)))
        throw PlayError("it is still visible");
}

void Drag(Session& game, const Words& words) {
    const auto point = [&words](int at) {
        return Vec2{static_cast<float>(Number(words[at])), static_cast<float>(Number(words[at + 1]))};
    };
    game.Drag(point(0), point(2), Number(words[4]));
}

// The counts leave out the command's own name, and `arguments` is shown when they do not fit.
struct Command {
    const char* arguments;
    std::size_t fewest, most;
    void (*run)(Session& game, const Words& words);
};

// The lambdas capture nothing, as `run` is a plain function pointer. "clock" moves the time
// without playing a frame, whereas "wait" plays the frames in between.
const std::map<std::string, Command> kCommands = {
    {"wait",
     {"SECONDS|menu", 1, 1,
      [](Session& game, const Words& w) { w[0] == "menu" ? game.WaitForMenu() : game.Wait(Number(w[0])); }}},
    {"tap", {"TARGET", 1, 1, [](Session& game, const Words& w) { game.Tap(w[0]); }}},
    {"hold", {"TARGET SECONDS", 2, 2, [](Session& game, const Words& w) { game.Hold(w[0], Number(w[1])); }}},
    {"drag", {"X Y X Y SECONDS", 5, 5, Drag}},
    {"type", {"TEXT", 1, 1, Type}},
    {"key", {"NAME [down|up]", 1, 2, PressKey}},
    {"expect", {"TEXT [within SECONDS]", 1, 3, [](Session& game, const Words& w) { game.Expect(w[0], Within(w)); }}},
    {"absent", {"TEXT [within SECONDS]", 1, 3, ExpectAbsent}},
    {"value", {"PATH [EXPECTED]", 1, 2, CheckValue}},
    {"autopilot",
     {"on|off", 1, 1, [](Session& game, const Words& w) { game.SetAutopilot(Choice(w[0], "on", "off")); }}},
    {"clock", {"+SECONDS", 1, 1, [](Session&, const Words& w) { platform::Clock::Advance(Number(w[0])); }}},
    {"window",
     {"minimise|restore", 1, 1,
      [](Session& game, const Words& w) { game.SetMinimised(Choice(w[0], "minimise", "restore")); }}},
    {"server",
     {"down|up", 1, 1, [](Session& game, const Words& w) { game.Server().SetDown(Choice(w[0], "down", "up")); }}},
    {"restart", {"", 0, 0, [](Session& game, const Words&) { game.Restart(); }}},
    {"texts", {"", 0, 0, [](Session&, const Words&) { std::puts(Session::Describe().c_str()); }}},
    {"shot", {"FILE.png", 1, 1, [](Session& game, const Words& w) { game.Shot(w[0]); }}},
    {"record", {"FILE.wav SECONDS", 2, 2, [](Session& game, const Words& w) { game.Record(w[0], Number(w[1])); }}},
};

void RunLine(Session& game, std::string_view line) {
    Words words = ReadWords(line);
    if (words.empty()) return;
    const auto found = kCommands.find(words.front());
    if (found == kCommands.end()) throw PlayError("there is no such command");
    // `name` refers to the table's key, so it outlives the erase of the first word.
    const auto& [name, command] = *found;
    words.erase(words.begin());
    if (words.size() < command.fewest || words.size() > command.most)
        throw PlayError(Format("expected {} {}", name, command.arguments));
    command.run(game, words);
}

} // namespace

void Session::Do(std::string_view script) {
    int number = 0;
    for (const std::string& line : Split(script, '\n')) {
        // Blank lines and comments count too, so that the number matches the line's place in the
        // script.
        ++number;
        try {
            RunLine(*this, line);
        } catch (const PlayError& error) {
            throw PlayError(Format("line {}: {}: {}\n{}", number, Trim(line), error.what(), Describe()));
        }
    }
}

} // namespace ruvo::play
