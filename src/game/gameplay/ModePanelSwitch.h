#pragma once

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// The progress from which a button's animation no longer holds back the next press.
inline constexpr float kNearlyPlayed = 0.9f;

/// The fade between the main menu and the panel of an online mode.
struct ModePanelSwitch {
    Ref<Object> switchObj, mainObj;
    Ref<Object> disconnectPanel; ///< covers the mode's button while offline
    Ref<ui::Image> switchImg;
    bool isOnProgress = false;

    static void ReqBanner();
    static void DestroyBanner();

protected:
    static void ShowTopBar(bool shown);
    Routine FadeIn();
    /// Holds the cover for a moment first.
    Routine FadeOut();
};

/// The player has not yet driven far enough for the mode.
bool IsModeLocked(int lockId);
/// False for a locked mode, and, with a message, while its offline cover is on.
bool MayEnterOnlineMode(int lockId, const Object* offlineCover);

} // namespace ruvo
