#pragma once

#include "engine/core/Manager.h"
#include "game/playerdata/Packs.h"

namespace ruvo {

// PENDING
class Referral : public Manager<Referral> {
public:
    void Initialize(const std::string&, const std::string&, int) {}
    void YourCodeInit(const std::string&) {}
    void DisconnectPanel(bool) {}
};

} // namespace ruvo
