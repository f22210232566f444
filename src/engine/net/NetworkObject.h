#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/net/Transport.h"

namespace ruvo::net {

class NetworkManager;

/// Makes a player's body exist on every machine. Its state goes from the host to the clients, its commands from its
/// owner to the host, and its motion from its owner to everyone. Its object needs a `Rigidbody`.
class NetworkObject : public Component {
public:
    /// Tells the other machines what to build; see `NetworkManager::MakeObject`.
    std::int32_t kind = 0;

    /// It belongs to this machine's player.
    bool Owned() const { return owned_; }
    /// It is part of a game that is still running.
    bool Online() const { return manager_ != nullptr; }

    /// On the host: all of the state, or what has changed since the last delta. False when there is nothing to send.
    virtual bool SerializeState(Writer& writer, bool full) = 0;
    /// On a client. Unless the reader ends up `Done`, it must change nothing.
    virtual void DeserializeState(Reader& reader, bool full) = 0;
    /// On every machine, just before the object is switched on.
    virtual void OnSpawn() {}

protected:
    /// The handler runs on the host, and only for a command from the object's owner.
    void RegisterCommand(std::string name, std::function<void(Reader&)> handler) {
        commands_[std::move(name)] = std::move(handler);
    }
    void SendCommand(std::string_view name, const Writer& arguments);
    bool OnHost() const;

private:
    friend class NetworkManager;

    Ref<NetworkManager> manager_;
    PeerId id_ = 0;
    bool owned_ = false;
    std::map<std::string, std::function<void(Reader&)>> commands_;
};

} // namespace ruvo::net
