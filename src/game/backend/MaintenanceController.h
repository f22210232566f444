#pragma once

#include "engine/core/Manager.h"
#include "engine/core/Object.h"
#include "game/playerdata/HostData.h"
#include "game/playerdata/LH.h"

namespace ruvo {

/// The notice with which the server says that it is being serviced.
class MaintenanceController : public Manager<MaintenanceController> {
public:
    Ref<Object> panel;
    Ref<ui::Text> description_txt;

    void Initialize(const UpdateData_MaintenanceControllerData& maintenance) {
        SetShown(panel, maintenance.maintenance);
        LH::DC(description_txt, maintenance.desc_en, maintenance.desc_fa, true);
    }
};

} // namespace ruvo
