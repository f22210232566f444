#pragma once

#include "engine/core/Manager.h"

namespace ruvo {

/// Ends an online play when the server stays out of reach.
class DisconnectHandler : public Manager<DisconnectHandler> {
public:
    Ref<Object> recconectPanel, disconnectPanel;
    int trying = 2; ///< failed reports still tolerated
    bool isLostConnections = false;

    /// One report of the connection monitor.
    void Do(bool isConnected);
    void LostConnection();
};

} // namespace ruvo
