#pragma once

#include <map>

#include "engine/core/Manager.h"
#include "engine/core/ObjectList.h"
#include "engine/core/Template.h"
#include "engine/net/NetworkDiscovery.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

class CustomNetworkManager;

/// The lobby of local-network play: host a game, or find one and join it.
class LobbyManager final : public Manager<LobbyManager> {
public:
    Ref<CustomNetworkManager> network;
    Ref<net::NetworkDiscovery> networkDiscovery;
    Ref<Object> panel;
    Template row; ///< with a `ServerResponseInfo`
    Ref<Object> parent;
    Ref<Object> findingObject;
    Ref<ui::Text> finding_text;

    ObjectList list; ///< the rows
    std::vector<net::ServerResponse> serversList;
    std::map<std::int64_t, net::ServerResponse> discoveredServers;
    bool onFinding = false;

    void Active(bool con) { SetShown(panel, con); }
    /// These three do nothing while a game is being joined, played or hosted.
    void Find();
    void Host();
    void Join(int i);
    void Connect(const net::ServerResponse& response);
    /// On a host it ends the game for everyone.
    void Disconnect();
    void OnDiscoveredServer(const net::ServerResponse& response);

private:
    bool Busy() const;
    Routine Servers();
    void ListServers();
    Routine AnnounceEntry();
};

/// One row of the lobby: a host that was found.
class ServerResponseInfo final : public Component {
public:
    Ref<ui::Text> address_text, enter_txt;

    /// `id` is the row's place in the list.
    void SetData(int id, const net::ServerResponse& response);
    int Id() const { return id_; }
    std::string Address() const { return info_.endPoint.AddressText(); }
    const net::ServerResponse& Info() const { return info_; }
    void OnClick() const;

private:
    int id_ = 0;
    net::ServerResponse info_;
};

} // namespace ruvo
