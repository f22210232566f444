/*
 * Serves canned answers over loopback HTTP from a thread of its own and logs each GET and POST. A
 * second class holds a port that has no server behind it. The request handler and the test's calls
 * meet in one shared state, where a mutex guards the answers and the log.
 */
#include "support/ScriptedServer.h"

#include <httplib.h>

namespace ruvo::test {
namespace {

std::string LoopbackUrl(int port) { return "http://127.0.0.1:" + std::to_string(port); }

} // namespace

struct ScriptedServer::State {
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::map<std::string, std::pair<int, std::string>> answers = {{"/", {200, "ok"}}};
    std::vector<Request> requests;
};

ScriptedServer::ScriptedServer() : state_(std::make_unique<State>()) {
    State& state = *state_;
    const auto answer = [&state](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(state.mutex);
        state.requests.push_back({request.path, request.body, request.get_header_value("Content-Type")});
        const auto found = state.answers.find(request.path);
        response.status = 404;
        if (found != state.answers.end()) std::tie(response.status, response.body) = found->second;
    };
    state.server.Get(".*", answer).Post(".*", answer);
    state.port = state.server.bind_to_any_port("127.0.0.1");
    // Binding comes before the thread starts, so the port is known here. The wait below makes sure
    // that the first request, and stop() in the destructor, find a running server.
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
    state_->server.stop();
    state_->thread.join();
}

std::string ScriptedServer::Url() const { return LoopbackUrl(state_->port); }

void ScriptedServer::Answer(const std::string& path, const std::string& body, int status) {
    const std::lock_guard lock(state_->mutex);
    state_->answers[path] = {status, body};
}

std::vector<ScriptedServer::Request> ScriptedServer::Requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

std::vector<std::string> ScriptedServer::Paths() const {
    std::vector<std::string> paths;
    // Requests() returns a copy taken under the lock, so this loop runs without holding the mutex.
    for (const Request& request : Requests()) paths.push_back(request.path);
    return paths;
}

DeadPort::DeadPort(Kind kind) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port in the address is 0, so the kernel picks a free one and getsockname writes it back
    // for the URL.
    if (bind(socket_, generic, size) != 0 || getsockname(socket_, generic, &size) != 0) {
        throw std::runtime_error("no free port");
    }
    // A port that is bound but not listening refuses connections. With listen the kernel completes
    // them, but nobody accepts, so a client connects and then waits in vain.
    if (kind == kNeverAnswers) listen(socket_, SOMAXCONN);
    url_ = LoopbackUrl(ntohs(address.sin_port));
}

DeadPort::~DeadPort() { close(socket_); }

} // namespace ruvo::test
