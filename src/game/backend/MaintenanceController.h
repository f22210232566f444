#pragma once

#include "engine/core/Manager.h"
#include "game/playerdata/Packs.h"

namespace ruvo {

// PENDING
class MaintenanceController : public Manager<MaintenanceController> {
public:
    void Initialize(const UpdateData_MaintenanceControllerData&) {}
};

} // namespace ruvo
