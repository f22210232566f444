#pragma once

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"
#include "game/playerdata/HostData.h"

namespace ruvo {

/// The notice with which the server asks for an update.
class VersionController : public Manager<VersionController> {
public:
    Ref<Object> panel;
    Ref<ui::Text> description_txt;
    std::string URL; ///< where the game is downloaded

    void OnCreate() override;
    void Initialize(const UpdateData_VersionControllerData& version);
    /// The running version is not among them.
    static bool CheckVersions(const std::vector<std::string>& versions);
    void UpdateVersion() const;
};

} // namespace ruvo
