#pragma once

#include "engine/core/Manager.h"

namespace ruvo {

namespace ui {
class Image;
} // namespace ui

/// The fade between the main menu and the panel of an online mode.
struct ModePanelSwitch {
    Ref<Object> switchObj, mainObj;
    Ref<Object> disconnectPanel; ///< covers the mode's button while offline
    Ref<ui::Image> switchImg;
    bool isOnProgress = false;

    static void ReqBanner();
    static void DestroyBanner();

protected:
    /// False, with a message when offline, if the mode with this distance lock cannot be entered now.
    bool MayOpen(int lockId) const;
    Routine FadeIn();
    Routine FadeOut();
};

/// Says why the server cannot be used.
void ShowConnectionMessage();

} // namespace ruvo
