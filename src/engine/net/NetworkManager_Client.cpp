/*
 * Runs the client's side: it follows the connection's events and applies the host's packets to the
 * local copies of the players. Each packet names its kind and a player's id, and what is done
 * depends on whether that player is known.
 */
#include "engine/core/Lists.h"
#include "engine/net/Motion.h"
#include "engine/net/NetworkManager.h"
#include "engine/physics/Rigidbody.h"

namespace ruvo::net {

void NetworkManager::ClientEvent(const Transport::Event& event) {
    switch (event.kind) {
    case Transport::Event::Connected:
        role_ = Role::Client;
        host_ = event.peer;
        return OnClientConnect();
    case Transport::Event::Received: return ClientReceive(event.data);
    case Transport::Event::Disconnected: return Stop();
    }
}

void NetworkManager::ClientReceive(const Bytes& data) {
    Reader reader(data);
    Packet packet{};
    PeerId id = 0;
    if (!reader(packet, id).Ok()) return;
    NetworkObject* player = Find(id);
    // For an unknown id only Spawn counts, so motion that arrives before it or after a Despawn is
    // ignored. A second Spawn for a known id does nothing.
    if (!player) {
        if (packet == Packet::Spawn) Spawn(id, reader);
    } else if (packet == Packet::State) {
        player->DeserializeState(reader, false);
    } else if (packet == Packet::Motion) {
        FollowMotion(id, reader);
    } else if (packet == Packet::Despawn && reader.Done() && !player->Owned()) {
        Remove(id);
    }
}

NetworkObject* NetworkManager::MakeObject(std::int32_t /*kind*/) {
    return playerPrefab ? playerPrefab.Make().Get<NetworkObject>() : nullptr;
}

void NetworkManager::Spawn(PeerId id, Reader& reader) {
    bool owned = false;
    std::int32_t kind = 0;
    const Motion motion = Motion::Read(reader(owned, kind));
    // Checked before anything is made, so a refusal leaves nothing to clean up.
    if (!reader.Ok() || (owned && OwnPlayer()) || Count(players_) >= maxPlayers) return;

    NetworkObject* player = MakeObject(kind);
    if (!player) return;
    player->DeserializeState(reader, true);
    // Bytes left over mean that the two sides disagree about the state, and the object goes before
    // Enrol can switch it on.
    if (!reader.Done()) return player->Owner().Destroy();
    player->Owner().SetPose(motion.position, motion.rotation);
    Enrol(id, *player, owned);
}

} // namespace ruvo::net
