/*
 * Lets a game find hosts by UDP, or be found as one. The searcher keeps sending a fixed question,
 * and a host returns its id and game port to wherever that came from. Both roles use the same
 * socket, and advertised_ decides whether OnFrame takes a datagram for a question or an answer.
 */
#include "engine/net/NetworkDiscovery.h"

#include <random>

#include "engine/core/Time.h"

namespace ruvo::net {

namespace {

constexpr std::string_view kQuestion = "Is anyone hosting? (1)";
constexpr std::uint32_t kAnswerMark = 0x52560001;
constexpr double kSecondsBetweenQuestions = 0.5;
constexpr int kMostDatagramsPerFrame = 64;

} // namespace

void NetworkDiscovery::Open(std::uint16_t at) {
    socket_.emplace(Endpoint{loopbackOnly ? kLoopback : kEveryAddress, at});
}

void NetworkDiscovery::StartDiscovery() {
    advertised_.reset();
    Open(0);
    Ask();
}

void NetworkDiscovery::AdvertiseServer(std::uint16_t gamePort) {
    // Not from the run's sequence: two games with one seed are still two hosts.
    std::random_device entropy;
    advertised_ = ServerResponse{{.port = gamePort}, std::uniform_int_distribution<std::int64_t>()(entropy)};
    Open(port);
}

void NetworkDiscovery::OnFrame() {
    // The socket is tested on every pass because a listener of onServerFound may stop the search.
    // The cap keeps a busy port from holding up the frame.
    for (int i = 0; socket_ && i < kMostDatagramsPerFrame; ++i) {
        const auto datagram = socket_->Receive();
        if (!datagram) break;
        advertised_ ? Answer(*datagram) : Hear(*datagram);
    }
    if (socket_ && !advertised_ && Time::RealNow() >= nextQuestion_) Ask();
}

void NetworkDiscovery::Ask() {
    nextQuestion_ = Time::RealNow() + kSecondsBetweenQuestions;
    if (port == 0) return;
    // Sent by itself, since a host bound to loopback gets no broadcast.
    socket_->Send({kLoopback, port}, Bytes(kQuestion));
    if (loopbackOnly) return;
    for (const std::uint32_t everyone : BroadcastAddresses()) socket_->Send({everyone, port}, Bytes(kQuestion));
}

void NetworkDiscovery::Answer(const UdpSocket::Datagram& question) const {
    if (question.data != kQuestion) return;
    socket_->Send(question.sender, Writer()(kAnswerMark, advertised_->serverId, advertised_->endPoint.port).Data());
}

void NetworkDiscovery::Hear(const UdpSocket::Datagram& answer) const {
    std::uint32_t mark = 0;
    // The address stays the sender's, while the port read next is the game's. Repeated answers are
    // all passed on; serverId tells listeners which belong together.
    ServerResponse response{answer.sender};
    const bool whole = Reader(answer.data)(mark, response.serverId, response.endPoint.port).Done();
    if (whole && mark == kAnswerMark && response.endPoint.port != 0) onServerFound(response);
}

} // namespace ruvo::net
