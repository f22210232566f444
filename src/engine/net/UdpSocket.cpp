/*
 * Wraps one non-blocking IPv4 socket. The constructor either binds it or leaves the descriptor at
 * -1, on which the system calls in the other methods simply fail. `SystemAddress` swaps the byte
 * order between an `Endpoint` and the system.
 */
#include "engine/net/UdpSocket.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

#include "engine/core/Log.h"

namespace ruvo::net {

namespace {

/// An address as the system's calls take it.
struct SystemAddress {
    sockaddr_in inet{};
    // Not constant: `getsockname` and `recvfrom` read it as the room available and write back the
    // length used.
    socklen_t size = sizeof inet;

    explicit SystemAddress(Endpoint endpoint = {}) {
        inet.sin_family = AF_INET;
        inet.sin_addr.s_addr = htonl(endpoint.address);
        inet.sin_port = htons(endpoint.port);
    }
    sockaddr* Raw() { return reinterpret_cast<sockaddr*>(&inet); }
    Endpoint Read() const { return {ntohl(inet.sin_addr.s_addr), ntohs(inet.sin_port)}; }
};

} // namespace

UdpSocket::UdpSocket(Endpoint at) : descriptor_(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    constexpr int kOn = 1;
    setsockopt(descriptor_, SOL_SOCKET, SO_BROADCAST, &kOn, sizeof kOn);
    // With port 0 the system picks a free port, so there is nothing to share. The options must be
    // set before `bind` to count for it.
    if (at.port != 0) setsockopt(descriptor_, SOL_SOCKET, SO_REUSEADDR, &kOn, sizeof kOn);
    SystemAddress address(at);
    if (bind(descriptor_, address.Raw(), address.size) == 0) return;
    Log::Warn("UDP port {} cannot be opened", at.port);
    // The -1 keeps the destructor from closing the same number again, which may belong to another
    // file by then.
    close(std::exchange(descriptor_, -1));
}

UdpSocket::~UdpSocket() {
    if (descriptor_ >= 0) close(descriptor_);
}

std::uint16_t UdpSocket::Port() const {
    SystemAddress address;
    getsockname(descriptor_, address.Raw(), &address.size);
    return address.Read().port;
}

void UdpSocket::Send(Endpoint to, const Bytes& data) const {
    SystemAddress address(to);
    sendto(descriptor_, data.data(), data.size(), 0, address.Raw(), address.size);
}

std::optional<UdpSocket::Datagram> UdpSocket::Receive() const {
    char buffer[512];
    SystemAddress sender;
    const ssize_t size = recvfrom(descriptor_, buffer, sizeof buffer, 0, sender.Raw(), &sender.size);
    // Negative when nothing is waiting as well as on an error. An empty datagram has size 0 and is
    // still returned.
    if (size < 0) return std::nullopt;
    return Datagram{sender.Read(), Bytes(buffer, buffer + size)};
}

std::vector<std::uint32_t> BroadcastAddresses() {
    constexpr unsigned kWanted = IFF_UP | IFF_BROADCAST;
    std::vector<std::uint32_t> addresses;
    ifaddrs* cards = nullptr;
    if (getifaddrs(&cards) != 0) return addresses;
    for (const ifaddrs* card = cards; card; card = card->ifa_next) {
        // The field holds a broadcast address only when the card has that flag, and may be null
        // even so.
        const sockaddr* everyone = (card->ifa_flags & kWanted) == kWanted ? card->ifa_broadaddr : nullptr;
        if (!everyone || everyone->sa_family != AF_INET) continue;
        addresses.push_back(ntohl(reinterpret_cast<const sockaddr_in*>(everyone)->sin_addr.s_addr));
    }
    freeifaddrs(cards);
    return addresses;
}

} // namespace ruvo::net
