#pragma once

#include "engine/core/Manager.h"
#include "game/playerdata/Packs.h"

namespace ruvo {

// PENDING
class WG : public Manager<WG> {
public:
    void Initialize(const std::optional<GiftData>&, const std::vector<WinnerData_Item>&, double) {}
    void SetGiftData() {}
};
class WG_OpenPanel : public Manager<WG_OpenPanel> {
public:
    void DisconnectPanel(bool) {}
};

} // namespace ruvo
