#pragma once

#include "engine/core/Manager.h"
#include "game/playerdata/Packs.h"

namespace ruvo {

// PENDING
class player_stat : public Manager<player_stat> {
public:
    void Inite() {}
    void Modes(int) {}
    void League() {}
    void Coins(int) {}
    void Custom_Chest(int) {}
    void Custom_Car(int) {}
};

} // namespace ruvo
