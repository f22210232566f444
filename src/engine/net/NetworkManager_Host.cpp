/*
 * Runs the host's side: it greets and drops clients, takes in their packets and sends out the
 * players' states. A newcomer gets a full Spawn for each player, and after that only the changes
 * that SendStates finds. HostReceive also takes the host's own packets, under kLocalConnection.
 */
#include "engine/net/Motion.h"
#include "engine/net/NetworkManager.h"
#include "engine/physics/Rigidbody.h"

namespace ruvo::net {

void NetworkManager::HostEvent(const Transport::Event& event) {
    switch (event.kind) {
    case Transport::Event::Connected:
        // First, so that the next deltas count from the state that the newcomer is given.
        SendStates();
        clients_.insert(event.peer);
        for (NetworkObject* player : Players()) SendSpawn(event.peer, *player);
        break;
    case Transport::Event::Received: HostReceive(event.peer, event.data); break;
    case Transport::Event::Disconnected:
        // Taken out before the broadcast, so nothing is sent to the peer that has left.
        clients_.erase(event.peer);
        Remove(event.peer);
        Broadcast(Writer()(Packet::Despawn, event.peer).Data());
        break;
    }
}

void NetworkManager::HostReceive(PeerId sender, const Bytes& data) {
    Reader reader(data);
    Packet packet{};
    if (reader(packet); packet == Packet::Message) {
        std::uint8_t type = 0;
        if (reader(type).Ok() && handlers_.contains(type)) handlers_[type](sender, reader);
        return;
    }
    // Everything else is about an object, and only its owner has a say in that.
    PeerId id = 0;
    if (!reader(id).Ok() || id != sender) return;
    if (packet == Packet::Command) RunCommand(sender, reader);
    // The packet is passed on as it came, because clients read the same layout. Its sender is left
    // out, as it moves that body itself.
    if (packet == Packet::Motion && FollowMotion(sender, reader)) Broadcast(data, Channel::Unreliable, sender);
}

void NetworkManager::RunCommand(PeerId sender, Reader& reader) const {
    const NetworkObject* player = Find(sender);
    std::string name;
    if (player && reader(name).Ok() && player->commands_.contains(name)) player->commands_.at(name)(reader);
}

// Enrol comes first because SendSpawn needs the id it assigns, and so that the spawn carries
// whatever state OnSpawn sets.
void NetworkManager::AddPlayer(PeerId connection, NetworkObject& player) {
    Enrol(connection, player, connection == kLocalConnection);
    // Deltas count from here.
    Writer unsent;
    // The result is thrown away: the full state in each Spawn already holds these changes.
    player.SerializeState(unsent, false);
    for (const PeerId client : clients_) SendSpawn(client, player);
}

void NetworkManager::SendSpawn(PeerId client, NetworkObject& player) {
    Writer packet;
    // ClientReceive and Spawn read these fields in this order. Ownership differs by receiver:
    // client 3 gets true for player 3 and false for the others.
    packet(Packet::Spawn, player.id_, player.id_ == client, player.kind);
    packet.Append(Motion::Of(*player.Owner().Get<Rigidbody>()).Written());
    player.SerializeState(packet, true);
    if (packet.Ok()) transport_->Send(client, packet.Data());
}

void NetworkManager::SendStates() {
    for (NetworkObject* player : Players()) {
        Writer packet;
        // The state is serialized even with no clients connected, and a player with nothing to
        // report sends no packet.
        if (player->SerializeState(packet(Packet::State, player->id_), false) && packet.Ok()) Broadcast(packet.Data());
    }
}

void NetworkManager::Broadcast(const Bytes& data, Channel channel, PeerId except) {
    for (const PeerId client : clients_) {
        if (client != except) transport_->Send(client, data, channel);
    }
}

} // namespace ruvo::net
