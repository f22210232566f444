/*
 * Carries packets over ENet and gives each connection a number of its own. `Listen` and `Connect`
 * both go through `Open`, which makes the socket and sets its limits; `Connect` then starts the
 * handshake and turns the host into one that takes no callers. `Poll` lets ENet work, and
 * `Translate` turns its reports into events while keeping `peers` in step. `Send` looks its target
 * up in that same map, so an id is of no use once its `Disconnected` has been read.
 */
#include "engine/net/Transport.h"

#include <enet/enet.h>

#include <map>

namespace ruvo::net {

namespace {

/// Sent with the handshake; a game that speaks another version is turned away.
constexpr enet_uint32 kProtocolVersion = 0x52560001;
// One for each `Channel`, whose value serves as ENet's channel number in `Send`; another kind
// needs a higher count here.
constexpr std::size_t kChannels = 2;
// Bytes that a peer can make us hold: in one packet, and in all of its unread ones.
constexpr std::size_t kLargestPacket = 80'000, kLargestBacklog = 1'000'000;
/// A flood must not hold up the frame.
constexpr int kMostEventsPerPoll = 2048;

// ENet wants the address in network byte order but the port in the machine's own, so only the
// address is swapped.
ENetAddress ToLibrary(Endpoint endpoint) { return {ENET_HOST_TO_NET_32(endpoint.address), endpoint.port}; }

} // namespace

struct Transport::Host {
    ENetHost* socket = nullptr;
    float patience = 0;
    bool accepts = true; ///< it is a server
    std::map<PeerId, ENetPeer*> peers;
    PeerId lastId = 0;

    // The peers live inside the socket's host, so they must be told before it is destroyed. After
    // a failed `Open` there are no peers and the socket is null, which ENet accepts.
    ~Host() {
        for (const auto& [id, peer] : peers) enet_peer_disconnect_now(peer, 0);
        enet_host_destroy(socket);
    }

    PeerId Adopt(ENetPeer* peer) {
        const auto milliseconds = static_cast<enet_uint32>(patience * 1000);
        // With the shortest and longest wait equal, ENet's limit on resends no longer decides
        // anything: a patience of 15 gives 15000 for both.
        enet_peer_timeout(peer, 0, milliseconds, milliseconds);
        peers[++lastId] = peer;
        return lastId;
    }

    /// 0 for a stranger.
    PeerId IdOf(const ENetPeer* wanted) const {
        for (const auto& [id, peer] : peers) {
            if (peer == wanted) return id;
        }
        return 0;
    }

    void Translate(const ENetEvent& event, std::vector<Event>& events) {
        PeerId id = IdOf(event.peer);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            // A client's server has had its id since `Connect`, so this concerns only peers that
            // called us. They are dropped before an id is given out, and the caller of `Poll`
            // never hears of them.
            if (!id && (!accepts || event.data != kProtocolVersion)) return enet_peer_disconnect_now(event.peer, 0);
            if (!id) id = Adopt(event.peer);
            // Answers come once a frame, and a slow frame would pass for congestion and cost unreliable packets.
            enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, 0, 0);
            events.push_back({Event::Connected, id, {}});
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const enet_uint8* data = event.packet->data;
            // The bytes are copied, because the packet is ours to destroy, also when a stranger
            // sent it.
            if (id) events.push_back({Event::Received, id, Bytes(data, data + event.packet->dataLength)});
            enet_packet_destroy(event.packet);
        } else if (peers.erase(id)) {
            events.push_back({Event::Disconnected, id, {}});
        }
    }
};

Transport::Transport(std::unique_ptr<Host> host) : host_(std::move(host)) {}
Transport::~Transport() = default;

std::unique_ptr<Transport> Transport::Open(Endpoint at, int mostPeers, float patience) {
    // Runs once, at the first opening; if it fails, every later `Open` returns null too.
    static const bool ready = enet_initialize() == 0;
    const ENetAddress address = ToLibrary(at);
    auto host = std::make_unique<Host>();
    host->socket = ready ? enet_host_create(&address, mostPeers, kChannels, 0, 0) : nullptr;
    if (!host->socket) return nullptr;
    host->socket->maximumPacketSize = kLargestPacket;
    host->socket->maximumWaitingData = kLargestBacklog;
    host->patience = patience;
    return std::unique_ptr<Transport>(new Transport(std::move(host)));
}

std::unique_ptr<Transport> Transport::Listen(Endpoint at, int mostPeers, float patience) {
    return Open(at, mostPeers, patience);
}

std::unique_ptr<Transport> Transport::Connect(Endpoint server, float patience) {
    auto transport = Open({server.address == kLoopback ? kLoopback : kEveryAddress}, 1, patience);
    if (!transport) return nullptr;
    Host& host = *transport->host_;
    const ENetAddress address = ToLibrary(server);
    ENetPeer* peer = enet_host_connect(host.socket, &address, kChannels, kProtocolVersion);
    if (!peer) return nullptr;
    host.accepts = false;
    // The server becomes peer 1 before it has answered, so that a failed handshake has an id to
    // report as `Disconnected`.
    host.Adopt(peer);
    return transport;
}

std::uint16_t Transport::Port() const { return host_->socket->address.port; }

std::vector<Transport::Event> Transport::Poll() {
    std::vector<Event> events;
    // Each round takes one event without waiting; what is left after 2048 rounds stays for the
    // next call.
    for (int i = 0; i < kMostEventsPerPoll; ++i) {
        ENetEvent event;
        const int result = enet_host_service(host_->socket, &event, 0);
        if (result == 0) break;
        // Below zero, a datagram could not be read; sound ones may follow it.
        if (result > 0) host_->Translate(event, events);
    }
    return events;
}

void Transport::Send(PeerId peer, const Bytes& data, Channel channel) {
    const auto found = host_->peers.find(peer);
    if (found == host_->peers.end()) return;
    const enet_uint32 flags = channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* packet = enet_packet_create(data.data(), data.size(), flags);
    // ENet owns the packet only once it has accepted it. It refuses while the handshake is
    // unfinished, so data sent before `Connected` is dropped here, not kept.
    if (packet && enet_peer_send(found->second, static_cast<enet_uint8>(channel), packet) != 0) {
        enet_packet_destroy(packet);
    }
}

void Transport::Flush() { enet_host_flush(host_->socket); }

} // namespace ruvo::net
