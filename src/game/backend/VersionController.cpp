/*
 * Decides whether the update notice shows and where its button leads: to a store link at first,
 * then to the link in the server's version data.
 */
#include "game/backend/VersionController.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/LH.h"
#include "game/store/CafePayment.h"
#include "platform/Settings.h"

namespace ruvo {

void VersionController::OnCreate() {
    const platform::LinkSettings& links = platform::GetSettings().links;
    URL = CafePayment::IsMyket() ? links.myketDownload : links.cafeDownload;
}

void VersionController::Initialize(const UpdateData_VersionControllerData& version) {
    URL = version.downloadLink;
    SetShown(panel, version.need_update && CheckVersions(version.version));
    LH::DC(description_txt, version.desc_en, version.desc_fa, true);
}

// Looks for an exact match, not a newer or older version: with "1.2" and "1.3" listed, "1.4" gives
// true as well, and so does an empty list.
bool VersionController::CheckVersions(const std::vector<std::string>& versions) {
    return std::find(versions.begin(), versions.end(), CF::GetGameVersion()) == versions.end();
}

void VersionController::UpdateVersion() const { CF::OpenURL(URL); }

} // namespace ruvo
