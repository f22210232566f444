#pragma once

#include "game/playerdata/Client.h"
#include "game/playerdata/Notification.h"

namespace ruvo {

/// The reply when the server consented; otherwise nothing, and the player is told why.
template <class Record>
std::optional<Record> Consented(std::optional<Record> reply) {
    if (reply && reply->con) return reply;
    Notification::Failure(reply ? reply->msg : Msg::kSomethingWentWrong);
    return std::nullopt;
}

/// Sends a request behind the loading overlay, and calls `onConsent` with a consenting reply.
template <class Record, class Request, class Handler>
void AskServer(const std::string& method, const Request& request, Handler onConsent, bool needTimeOutMessage = true) {
    const auto onReply = [onConsent](bool err, const std::string& data) {
        if (const auto reply = Consented(Client::Reply<Record>(err, data))) onConsent(*reply);
    };
    Client::Request(onReply, method, request, true, needTimeOutMessage);
}

} // namespace ruvo
