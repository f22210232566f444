#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ruvo::test {

/// A server on a free loopback port that gives canned answers and notes what it is asked. "/" succeeds; a path
/// without an answer gets 404.
class ScriptedServer {
public:
    struct Request {
        std::string path, body, contentType;
    };

    ScriptedServer();
    ~ScriptedServer();

    std::string Url() const;
    void Answer(const std::string& path, const std::string& body, int status = 200);
    std::vector<Request> Requests() const;
    std::vector<std::string> Paths() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// A loopback port where no server is.
class DeadPort {
public:
    enum Kind { kRefuses, kNeverAnswers };

    explicit DeadPort(Kind kind);
    ~DeadPort();

    std::string Url() const { return url_; }

private:
    int socket_;
    std::string url_;
};

} // namespace ruvo::test
