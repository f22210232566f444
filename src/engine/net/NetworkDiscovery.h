#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/net/UdpSocket.h"

namespace ruvo::net {

/// A host's answer to a search.
struct ServerResponse {
    Endpoint endPoint;         ///< where to connect
    std::int64_t serverId = 0; ///< the same over whichever network the answer came
};

/// Finds hosts on the local network and on this machine, or lets a host be found. It does one or the other.
class NetworkDiscovery final : public Component {
public:
    std::uint16_t port = 0; ///< where hosts listen for searches; with 0, a host takes a free one
    /// Nothing is broadcast, and nothing leaves or reaches the machine.
    bool loopbackOnly = false;
    Signal<const ServerResponse&> onServerFound;

    /// Asks twice a second until it is stopped.
    void StartDiscovery();
    void AdvertiseServer(std::uint16_t gamePort);
    void StopDiscovery() { socket_.reset(); }
    /// The port that it has open; 0 when it is stopped.
    std::uint16_t OpenPort() const { return socket_ ? socket_->Port() : 0; }

    void OnFrame() override;

private:
    void Open(std::uint16_t at);
    void Ask();
    void Answer(const UdpSocket::Datagram& question) const;
    void Hear(const UdpSocket::Datagram& answer) const;

    std::optional<UdpSocket> socket_;
    std::optional<ServerResponse> advertised_;
    double nextQuestion_ = 0;
};

} // namespace ruvo::net
