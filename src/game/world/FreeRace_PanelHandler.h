#pragma once

#include "engine/core/Manager.h"
#include "game/gameplay/Car_Spec.h"

namespace ruvo {

// PENDING
/// The panels of free-race challenges.
class FreeRace_PanelHandler : public Manager<FreeRace_PanelHandler> {
public:
    CarSpecPtr final_opponent;
    bool accepted = false;

    bool OnRace() const { return accepted; }
    void ForceToClosePanel() {}
};

} // namespace ruvo
