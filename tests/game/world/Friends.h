#pragma once

#include "engine/net/Transport.h"
#include "game/gameplay/Driving.h"
#include "game/world/CustomNetworkManager.h"
#include "game/world/LobbyManager.h"

/// What the tests of local-network play share. Every socket is on loopback, at a free port.

namespace ruvo::driving {

inline CustomNetworkManager& Network() { return *LobbyManager::ins()->network; }

/// From the start of a session, by tapping.
inline void OpenLobby(Session& game) {
    game.Do("wait menu \n tap Play \n wait 1 \n tap ModeLocal \n expect \"LOCAL PLAY\" within 10 \n wait 1");
}

inline bool GetsOwnCar(Session& game) {
    return game.WaitUntil([] { return SpawnCar::PlayerController() != nullptr; }, 10);
}

/// This machine's copy of the first other player's car; null when there is none.
inline Kovra_CarControllerV3* FriendsCar() {
    for (const net::NetworkObject* player : Network().Players()) {
        if (!player->Owned()) return player->Owner().Get<Kovra_CarControllerV3>();
    }
    return nullptr;
}

} // namespace ruvo::driving
