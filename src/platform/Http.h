#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// Non-blocking HTTP and HTTPS, any number of requests at once. A completion is called once, at the start of a later
/// frame and never inside the call that made the request. Requests end with the run, without their completions.
namespace ruvo::platform::Http {

enum class Outcome {
    Answered,        ///< a success status; the body may be empty
    ErrorStatus,     ///< the server answered with an error, or with something unusable
    ConnectionError, ///< no network, no host, a broken connection
    TimedOut,
    Aborted,
};

struct Response {
    Outcome outcome = Outcome::ConnectionError;
    int status = 0;
    std::string body;

    bool Ok() const { return outcome == Outcome::Answered; }
};

using Completion = std::function<void(const Response&)>;
using RequestId = std::uint64_t;

/// Seconds of the run's real time.
inline constexpr float kDefaultTimeout = 15;

RequestId Get(const std::string& url, Completion completion, float timeout = kDefaultTimeout);
RequestId PostJson(const std::string& url, const std::string& body, Completion completion,
                   float timeout = kDefaultTimeout);
/// Nothing for a request that has ended.
void Abort(RequestId request);

/// Requests whose completions have not been called yet.
int InFlight();

/// Blocks until every request has finished or has been waiting for `patience` seconds of the machine's clock since it
/// was made; calls no completion. For quitting, and for each frame of a run on simulated time, which a silent server
/// then holds up only once. It does not wait for a request while `excused` says so of the port that it is sent from.
void Settle(float patience, const std::function<bool(int port)>& excused = {});

} // namespace ruvo::platform::Http
