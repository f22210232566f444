/*
 * Runs a second game in a forked child and gives it orders over a socket pair. Ask sends a
 * function's address and a text; Serve, in the child, calls that function on its Session and sends
 * back either the result or the error's message. Each order gets one reply before the next is
 * sent.
 */
#include "support/OtherGame.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/net/Wire.h"

namespace ruvo::test {
namespace {

void Say(int line, const net::Writer& words) { send(line, words.Data().data(), words.Data().size(), MSG_NOSIGNAL); }

/// Empty when the other end has gone.
std::string Listen(int line) {
    // The socket keeps message boundaries, so one recv takes one whole message, up to these 32768
    // bytes.
    char buffer[1 << 15];
    const ssize_t size = recv(line, buffer, sizeof buffer, 0);
    return {buffer, buffer + std::max<ssize_t>(size, 0)};
}

void Serve(int line, const play::SessionOptions& options) {
    play::Session game(options);
    for (std::string order; !(order = Listen(line)).empty();) {
        std::uintptr_t errand = 0;
        std::string argument;
        net::Reader{order}(errand, argument);
        try {
            // The address holds here because fork gave the child the same memory layout.
            Say(line, net::Writer()(true, reinterpret_cast<OtherGame::Errand>(errand)(game, argument)));
        } catch (const play::PlayError& error) {
            Say(line, net::Writer()(false, std::string(error.what())));
        }
    }
}

} // namespace

OtherGame::OtherGame(const play::SessionOptions& options) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends) != 0 || (process_ = fork()) < 0)
        throw play::PlayError("no process");
    const bool child = process_ == 0;
    line_ = ends[child];
    // Each side keeps one end only; a spare copy left open would hide the other side's going from
    // recv.
    close(ends[!child]);
    if (!child) return;
    // It must never return into the tests.
    [&]() noexcept { Serve(line_, options); }();
    // Leaves without running the exit handlers inherited from the test process.
    _exit(0);
}

OtherGame::~OtherGame() {
    // Closing the line makes the child's Listen return empty, which ends Serve, so the wait can
    // finish.
    close(line_);
    if (process_) waitpid(process_, nullptr, 0);
}

std::string OtherGame::Ask(Errand errand, const std::string& argument) {
    Say(line_, net::Writer()(reinterpret_cast<std::uintptr_t>(errand), argument));
    bool done = false;
    std::string answer;
    if (!net::Reader{Listen(line_)}(done, answer).Done()) throw play::PlayError("the other game has died");
    if (!done) throw play::PlayError("in the other game: " + answer);
    return answer;
}

void OtherGame::Do(const std::string& script) {
    Ask([](play::Session& game, const std::string& lines) { return game.Do(lines), std::string(); }, script);
}

void OtherGame::Frame() {
    Ask([](play::Session& game, const std::string&) { return game.Frame(), std::string(); });
}

void OtherGame::Kill() {
    kill(process_, SIGKILL);
    // Leaves 0 behind, so the destructor does not wait a second time.
    waitpid(std::exchange(process_, 0), nullptr, 0);
}

} // namespace ruvo::test
