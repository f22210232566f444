#pragma once

#include "engine/core/Manager.h"
#include "game/playerdata/Packs.h"

namespace ruvo {

// PENDING
class VersionController : public Manager<VersionController> {
public:
    void Initialize(const UpdateData_VersionControllerData&) {}
};

} // namespace ruvo
