#pragma once

#include <condition_variable>
#include <map>
#include <vector>

#include "server/Backend.h"

namespace ruvo::play {

/// The stand-in server inside a session, on a free loopback port and on the session's clock. It remembers what it was
/// asked, and can be made to misbehave. The probe goes by the method name "".
class LocalServer {
public:
    struct Request {
        std::string method, body;
    };

    /// `config` is JSON, laid over `assets/server.json`; `file` is empty to keep the accounts in memory.
    LocalServer(const std::string& config, const std::string& file, double now);
    ~LocalServer();

    const std::string& Url() const { return http_.Url(); }
    server::Backend& Backend() { return backend_; }
    /// Moves the server's clock, a stamp, and lets go the answers that are due.
    void SetTime(double now);

    /// Oldest first.
    std::vector<Request> Requests() const;
    std::vector<std::string> Bodies(const std::string& method) const;

    /// While down it answers everything with an error status.
    void SetDown(bool down);
    /// Answers a method with this instead, and changes nothing; without a reply, works again.
    void Fake(const std::string& method, std::optional<server::Reply> reply);
    /// Holds each answer back for that long on the session's clock; 0 ends it.
    void Delay(const std::string& method, double seconds);
    /// The request that came from that port has arrived, and its answer is not due yet.
    bool Holds(int caller) const;

private:
    struct Unanswered {
        std::string method;
        double asked;
    };

    server::Reply Answer(const std::string& method, const std::string& body, int caller);
    bool IsDue(const Unanswered& request) const;

    mutable std::mutex mutex_;
    std::condition_variable timePassed_;
    double now_;
    bool down_ = false, closing_ = false;
    std::vector<Request> requests_;
    std::map<std::string, server::Reply> fakes_;
    std::map<std::string, double> delays_;
    std::map<int, Unanswered> unanswered_; ///< by the caller's port
    server::Backend backend_;
    server::HttpServer http_; ///< last, so that it stops first
};

} // namespace ruvo::play
