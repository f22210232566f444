#pragma once

#include <string>

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"
#include "game/playerdata/Messages.h"

namespace ruvo {

/// The scene's one message panel. It has no queue and no timer: a message replaces the last and stays until closed.
class Notification : public Manager<Notification> {
public:
    static constexpr int kFailure = 0;
    static constexpr int kSuccess = 1;

    Ref<Object> newPanel;
    Ref<ui::Text> descriptionTxt;
    Ref<Object> contactButton, rePurchaseButton;
    Ref<Object> failureIcon, successIcon;

    /// Red for colour code 0, else dark green. `needContact` shows the contact and re-purchase buttons; `needShop` has
    /// no effect. Nothing happens in a scene without the panel.
    static void Do(int colorCode, const std::string& text, bool needContact = false, bool needShop = false);
    /// A row of the message table.
    static void Failure(int message);
    static void Success(int message);

    void Close();
    /// A message is open.
    static bool Showing();
};

} // namespace ruvo
