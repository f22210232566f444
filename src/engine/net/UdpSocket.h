#pragma once

#include <optional>
#include <vector>

#include "engine/net/Endpoint.h"
#include "engine/net/Wire.h"

namespace ruvo::net {

/// Plain datagrams, without waiting. A socket that could not be opened sends and receives nothing.
class UdpSocket {
public:
    struct Datagram {
        Endpoint sender;
        Bytes data; ///< cut off after 512 bytes
    };

    /// Several games on one machine may share a given port, and all of them hear what is broadcast to it.
    explicit UdpSocket(Endpoint at);
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    /// 0 when it is not open.
    std::uint16_t Port() const;
    void Send(Endpoint to, const Bytes& data) const;
    std::optional<Datagram> Receive() const;

private:
    int descriptor_ = -1;
};

/// One for each network that this machine is on.
std::vector<std::uint32_t> BroadcastAddresses();

} // namespace ruvo::net
