#pragma once

#include "engine/core/Manager.h"
#include "game/playerdata/Packs.h"

namespace ruvo {

// PENDING
class GoogleSignIn : public Manager<GoogleSignIn> {
public:
    void GoogleSign() {}
};

} // namespace ruvo
