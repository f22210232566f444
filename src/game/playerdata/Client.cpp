/*
 * Sends a request and sees it through to a single completion. Post sets the loading overlay and
 * makes the first attempt; Attempt schedules itself again after a connection error, and otherwise
 * reports the result and then takes the overlay down. The call travels by value through the
 * closures, so requests that overlap keep their own counts.
 */
#include "game/playerdata/Client.h"

#include "engine/core/Format.h"
#include "game/backend/CheckConnection.h"
#include "game/playerdata/Notification.h"
#include "platform/Http.h"
#include "platform/Settings.h"

namespace ruvo {
namespace {

using platform::Http::Outcome;

constexpr int kMostAttempts = 3;
/// Seconds of real time: pauses and hints stop the game's.
constexpr float kTimeOut = 15, kResendDelay = 0.3f;

} // namespace

std::string Client::Address(std::string_view path) {
    const std::string& server = platform::GetSettings().serverUrl;
    return server.empty() ? "" : Format("{}/{}", server, path);
}

void Client::Post(Call call, bool needLoadingPanel) {
    CheckConnection::Loading(needLoadingPanel);
    Attempt(std::move(call));
}

void Client::Attempt(Call call) {
    ++call.attempts;
    auto onEnd = [call](const platform::Http::Response& response) {
        // Attempts 1 and 2 are repeated after 0.3 s; at the third, 3 < 3 fails and the error is
        // reported. A timeout is not repeated.
        if (response.outcome == Outcome::ConnectionError && call.attempts < kMostAttempts && ins()) {
            ins()->CallAfter(RealSeconds(kResendDelay), [call] { Attempt(call); });
            return;
        }
        if (response.outcome == Outcome::TimedOut && call.needTimeOutMessage) Notification::Failure(Msg::kTimedOut);
        // An empty body is a failure even when the response is Ok.
        const bool failed = !response.Ok() || response.body.empty();
        if (call.callBack) call.callBack(failed, failed ? "Error" : response.body);
        CheckConnection::Loading(false);
    };
    platform::Http::PostJson(Address(call.methodName), call.body, std::move(onEnd), kTimeOut);
}

} // namespace ruvo
