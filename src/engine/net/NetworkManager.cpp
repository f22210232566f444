/*
 * Holds what host and client share: starting and stopping, the table of players, and each frame's
 * traffic. OnFrame hands incoming events to the side that the role selects, and OnAfterFrame sends
 * what has changed. The host's own packets skip the transport and go straight into HostReceive, so
 * its player follows the same path as a client's.
 */
#include "engine/net/NetworkManager.h"

#include "engine/core/Time.h"
#include "engine/net/Motion.h"
#include "engine/physics/Rigidbody.h"

namespace ruvo::net {

bool NetworkManager::StartHost() {
    if (ClientActive()) return false;
    // The host fills one place itself, so 8 players leave room for 7 connections.
    transport_ = Transport::Listen(listenAt, maxPlayers - 1, patience);
    if (!transport_) transport_ = Transport::Listen({listenAt.address}, maxPlayers - 1, patience);
    if (!transport_) return false;
    role_ = Role::Host;
    // The role is set by now, so a message sent from OnClientConnect is handled at once, by
    // handlers that OnStartServer may have registered.
    OnStartServer();
    OnClientConnect();
    return true;
}

// True means only that the attempt has begun; OnClientConnect tells when the connection stands.
bool NetworkManager::StartClient(Endpoint host) {
    if (ClientActive()) return false;
    transport_ = Transport::Connect(host, patience);
    if (transport_) role_ = Role::Connecting;
    return ClientActive();
}

// The role goes first, so that nothing sent while the players are removed goes out. Remove erases
// the entry even if its object is gone, which ends the loop.
void NetworkManager::Stop() {
    role_ = Role::None;
    transport_.reset();
    clients_.clear();
    while (!players_.empty()) Remove(players_.begin()->first);
}

std::vector<NetworkObject*> NetworkManager::Players() const {
    std::vector<NetworkObject*> all;
    for (const auto& [id, player] : players_) {
        if (player) all.push_back(player);
    }
    return all;
}

NetworkObject* NetworkManager::Find(PeerId id) const {
    const auto found = players_.find(id);
    return found == players_.end() ? nullptr : found->second.Get();
}

NetworkObject* NetworkManager::OwnPlayer() const {
    for (NetworkObject* player : Players()) {
        if (player->Owned()) return player;
    }
    return nullptr;
}

// Expects an inactive object, with a Rigidbody if it is not owned. It is switched on last, when
// its id, its follower and whatever OnSpawn sets up are in place.
void NetworkManager::Enrol(PeerId id, NetworkObject& player, bool owned) {
    players_[id] = player;
    player.manager_ = this;
    player.id_ = id;
    player.owned_ = owned;
    Object& object = player.Owner();
    if (!owned) object.Add<MotionFollower>(*object.Get<Rigidbody>());
    player.OnSpawn();
    object.SetActive(true);
}

void NetworkManager::Remove(PeerId id) {
    NetworkObject* player = Find(id);
    players_.erase(id);
    if (!player) return;
    player->manager_ = nullptr;
    if (!player->Owned()) player->Owner().Destroy();
}

void NetworkManager::OnFrame() {
    if (!transport_) return;
    for (const Transport::Event& event : transport_->Poll()) {
        // An event can stop the game and take the transport with it; the events after it are
        // dropped.
        if (!transport_) break;
        heard_ += event.kind == Transport::Event::Received;
        ServerActive() ? HostEvent(event) : ClientEvent(event);
    }
}

void NetworkManager::OnAfterFrame() {
    if (!transport_) return;
    if (ServerActive()) SendStates();
    ReportMotion();
    transport_->Flush();
}

void NetworkManager::SendMessage(std::uint8_t type, const Writer& fields) {
    SendToHost(Writer()(Packet::Message, type).Append(fields));
}

// On the host the packet is handled before this returns, and the channel has no meaning. While
// still connecting, it is dropped.
void NetworkManager::SendToHost(const Writer& packet, Channel channel) {
    if (!packet.Ok()) return;
    if (role_ == Role::Host) HostReceive(kLocalConnection, packet.Data());
    if (role_ == Role::Client) transport_->Send(host_, packet.Data(), channel);
}

void NetworkManager::ReportMotion() {
    constexpr double kSecondsBetweenReports = 0.08;
    const NetworkObject* own = Time::RealNow() >= nextMotion_ ? OwnPlayer() : nullptr;
    if (!own) return;
    // Set only when there is a player to report, so a new player's first report does not wait.
    nextMotion_ = Time::RealNow() + kSecondsBetweenReports;
    const Motion motion = Motion::Of(*own->Owner().Get<Rigidbody>());
    SendToHost(Writer()(Packet::Motion, own->id_).Append(motion.Written()), Channel::Unreliable);
}

bool NetworkManager::FollowMotion(PeerId id, Reader& reader) const {
    const Motion motion = Motion::Read(reader);
    const NetworkObject* player = Find(id);
    if (!player || !reader.Done()) return false;
    // The host's own player has no follower, yet its motion counts as accepted and so gets
    // broadcast.
    if (auto* follower = player->Owner().Get<MotionFollower>()) follower->Report(motion);
    return true;
}

} // namespace ruvo::net
