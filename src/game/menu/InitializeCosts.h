#pragma once

#include "engine/core/Manager.h"

namespace ruvo {

/// Fills the menu's prices and the driven distance when the player's data is pushed into it.
class InitializeCosts : public Manager<InitializeCosts> {
public:
    void Do();
    /// Tells the paint tab the current car's colour.
    void IniteCustomizeId();
};

} // namespace ruvo
