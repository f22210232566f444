#pragma once

#include <memory>
#include <vector>

#include "engine/net/Endpoint.h"
#include "engine/net/Wire.h"

namespace ruvo::net {

/// Names a connection. The first is 1, and none is used twice.
using PeerId = std::uint32_t;

enum class Channel {
    Reliable,  ///< everything arrives, once and in order
    Unreliable ///< packets may be lost, but never overtake each other
};

/// Connections over UDP, as a server has them with its clients or a client with its server. Nothing happens between
/// calls: poll it every frame.
class Transport {
public:
    struct Event {
        enum Kind { Connected, Received, Disconnected };

        Kind kind;
        PeerId peer;
        Bytes data;
    };

    /// Real seconds of silence after which a peer counts as gone.
    static constexpr float kPatience = 15;

    /// Null when the port cannot be had.
    static std::unique_ptr<Transport> Listen(Endpoint at, int mostPeers, float patience = kPatience);
    /// A server that is not there ends in a `Disconnected` without a `Connected`. Null when there is no socket.
    static std::unique_ptr<Transport> Connect(Endpoint server, float patience = kPatience);
    /// Says goodbye to every peer.
    ~Transport();

    std::uint16_t Port() const;
    /// What has happened since the last call.
    std::vector<Event> Poll();
    /// Leaves with the next `Flush` or `Poll`. An unknown peer gets nothing.
    void Send(PeerId peer, const Bytes& data, Channel channel = Channel::Reliable);
    void Flush();

private:
    struct Host;

    explicit Transport(std::unique_ptr<Host> host);
    static std::unique_ptr<Transport> Open(Endpoint at, int mostPeers, float patience);

    std::unique_ptr<Host> host_;
};

} // namespace ruvo::net
