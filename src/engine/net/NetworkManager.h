#pragma once

#include <set>

#include "engine/core/Template.h"
#include "engine/net/NetworkObject.h"
#include "engine/net/Protocol.h"

namespace ruvo::net {

/// One game over the network, as its host (a server with a player of its own) or as a client. Every connection has at
/// most one object, which ends with it. Derive from it to say what a player sends on joining and what they get.
class NetworkManager : public Component {
public:
    /// Where a host listens. When that port is taken it uses a free one.
    Endpoint listenAt;
    int maxPlayers = 8;
    float patience = Transport::kPatience;
    /// What a client builds for every player, in a game that has only one kind of them.
    Template playerPrefab;

    /// False when something is running already, or there is no socket to be had.
    bool StartHost();
    bool StartClient(Endpoint host);
    /// Also what a lost or a refused connection comes to. The other players' objects go; our own stays, offline.
    void Stop();

    bool ServerActive() const { return role_ == Role::Host; }
    /// Connecting or connected; a host is its own client.
    bool ClientActive() const { return role_ != Role::None; }
    std::uint16_t Port() const { return transport_ ? transport_->Port() : 0; }
    /// In the order of joining.
    std::vector<NetworkObject*> Players() const;
    /// Packets taken in since it was made, sound or not: something to wait for.
    int PacketsHeard() const { return heard_; }

    void OnFrame() override;
    void OnAfterFrame() override;

protected:
    virtual void OnStartServer() {}
    virtual void OnClientConnect() {}
    /// On a client: an inactive object of that kind, or null when there is no such kind.
    virtual NetworkObject* MakeObject(std::int32_t kind);

    /// For a type of message that clients send once their handshake is complete.
    void RegisterHandler(std::uint8_t type, std::function<void(PeerId, Reader&)> handler) {
        handlers_[type] = std::move(handler);
    }
    void SendMessage(std::uint8_t type, const Writer& fields);
    bool HasPlayer(PeerId connection) const { return Find(connection) != nullptr; }
    /// On the host: makes an inactive object that connection's own, switches it on and shows it to everyone.
    void AddPlayer(PeerId connection, NetworkObject& player);

private:
    friend class NetworkObject;

    enum class Role { None, Connecting, Client, Host };
    /// The host's own player.
    static constexpr PeerId kLocalConnection = 0;

    NetworkObject* Find(PeerId id) const;
    NetworkObject* OwnPlayer() const;
    void Enrol(PeerId id, NetworkObject& player, bool owned);
    void Remove(PeerId id);
    void SendToHost(const Writer& packet, Channel channel = Channel::Reliable);
    void ReportMotion();
    bool FollowMotion(PeerId id, Reader& reader) const;

    // The host's side
    void HostEvent(const Transport::Event& event);
    void HostReceive(PeerId sender, const Bytes& data);
    void RunCommand(PeerId sender, Reader& reader) const;
    void SendSpawn(PeerId client, NetworkObject& player);
    void SendStates();
    void Broadcast(const Bytes& data, Channel channel = Channel::Reliable, PeerId except = kLocalConnection);

    // A client's side
    void ClientEvent(const Transport::Event& event);
    void ClientReceive(const Bytes& data);
    void Spawn(PeerId id, Reader& reader);

    Role role_ = Role::None;
    std::unique_ptr<Transport> transport_;
    PeerId host_ = 0;
    std::set<PeerId> clients_;
    std::map<PeerId, Ref<NetworkObject>> players_;
    std::map<std::uint8_t, std::function<void(PeerId, Reader&)>> handlers_;
    double nextMotion_ = 0;
    int heard_ = 0;
};

} // namespace ruvo::net
