#pragma once

#include "engine/core/Manager.h"
#include "game/menu/RollingCounter.h"

namespace ruvo {

/// The coin and gem counters of the top bar. They run on real time, and last the run with the bar.
class ResourceHandler : public Manager<ResourceHandler> {
public:
    RollingCounter coin, gem;

    int COIN() const { return coin.Value(); }
    int GEM() const { return gem.Value(); }
    /// Each takes the new total.
    void COIN(int value) { coin.Set(value); }
    void GEM(int value) { gem.Set(value); }

    void OnFrame() override;
};

} // namespace ruvo
