#pragma once

#include "engine/core/Manager.h"

namespace ruvo {

// PENDING
/// The lobby of local-network play.
class LobbyManager : public Manager<LobbyManager> {
public:
    void Active(bool /*con*/) {}
    void Disconnect() {}
};

} // namespace ruvo
