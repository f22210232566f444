#pragma once

#include "engine/core/Manager.h"
#include "game/playerdata/Packs.h"

namespace ruvo {

// PENDING
class GH : public Manager<GH> {
public:
    void Check(GiftPack) {}
};

} // namespace ruvo
