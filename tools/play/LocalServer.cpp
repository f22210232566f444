/*
 * Answers the game's requests from a backend in the same process, with faults and delays on
 * demand. Requests come in through `http_` and run `Answer`, while the session calls the other
 * methods; `mutex_` guards what the two share. A delayed answer waits on `timePassed_` until
 * `SetTime`, `Delay` or the destructor wakes it.
 */
#include "play/LocalServer.h"

namespace ruvo::play {

LocalServer::LocalServer(const std::string& config, const std::string& file, double now)
    : now_(now),
      backend_(server::Config::Load(config), file, 1),
      http_("127.0.0.1", 0, [this](const std::string& method, const std::string& body, int caller) {
          return Answer(method, body, caller);
      }) {}

LocalServer::~LocalServer() {
    const std::lock_guard lock(mutex_);
    // Makes every held answer due, so that none waits for a clock that no longer moves while
    // `http_` shuts down. The lock ends with this body, before the members are destroyed, so the
    // woken handlers can finish.
    closing_ = true;
    timePassed_.notify_all();
}

void LocalServer::SetTime(double now) {
    const std::lock_guard lock(mutex_);
    now_ = now;
    timePassed_.notify_all();
}

std::vector<LocalServer::Request> LocalServer::Requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::string> LocalServer::Bodies(const std::string& method) const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> bodies;
    for (const Request& request : requests_) {
        if (request.method == method) bodies.push_back(request.body);
    }
    return bodies;
}

void LocalServer::SetDown(bool down) {
    const std::lock_guard lock(mutex_);
    down_ = down;
}

void LocalServer::Fake(const std::string& method, std::optional<server::Reply> reply) {
    const std::lock_guard lock(mutex_);
    fakes_.erase(method);
    if (reply) fakes_[method] = *reply;
}

void LocalServer::Delay(const std::string& method, double seconds) {
    const std::lock_guard lock(mutex_);
    delays_.erase(method);
    if (seconds > 0) delays_[method] = seconds;
    timePassed_.notify_all();
}

bool LocalServer::Holds(int caller) const {
    const std::lock_guard lock(mutex_);
    const auto request = unanswered_.find(caller);
    return request != unanswered_.end() && !IsDue(request->second);
}

// Call with `mutex_` held. The delay is looked up afresh at each check, so a changed one also
// applies to answers already waiting: asked at 100 with a delay of 5, one is due at 105, or at
// once when the delay is removed.
bool LocalServer::IsDue(const Unanswered& request) const {
    const auto delay = delays_.find(request.method);
    return closing_ || delay == delays_.end() || now_ >= request.asked + delay->second;
}

server::Reply LocalServer::Answer(const std::string& method, const std::string& body, int caller) {
    constexpr std::size_t kRemembered = 1000;
    std::unique_lock lock(mutex_);
    // Requests refused here are neither remembered nor delayed.
    if (down_) return {server::Reply::kUnavailable};
    if (requests_.size() == kRemembered) requests_.erase(requests_.begin());
    requests_.push_back({method, body});

    server::Reply reply;
    if (const auto fake = fakes_.find(method); fake != fakes_.end()) {
        reply = fake->second;
    } else if (!method.empty()) {
        // The backend acts now, at the time of asking; a delay holds back only the reply, not the
        // change to the account.
        reply = backend_.Answer(method, body, now_);
    }
    const Unanswered request = unanswered_[caller] = {method, now_};
    // Waiting gives up the mutex, which lets `SetTime` move the clock and other requests come in.
    timePassed_.wait(lock, [&] { return IsDue(request); });
    unanswered_.erase(caller);
    return reply;
}

} // namespace ruvo::play
