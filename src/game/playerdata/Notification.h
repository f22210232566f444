#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"
#include "game/playerdata/Messages.h"

namespace ruvo {

/// The scene's one message panel. It has no queue and no timer: a message replaces the last and stays until closed.
/// While a moment that owns the screen is under way (a chest being opened, the wheel turning), a message waits for it
/// to end, the last replacing the one before, so that nothing is drawn over the moment.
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

    /// Messages wait while that is true.
    static void WaitWhile(std::function<bool()> underWay);
    /// Messages wait while that object is shown.
    static void WaitWhileShown(Object& moment);
    /// A message is waiting for a moment to end.
    static bool Waiting();

    void OnAfterFrame() override;

private:
    struct Message {
        int colorCode;
        std::string text;
        bool needContact;
    };
    std::vector<std::function<bool()>> moments_;
    Message shown_{};
    std::optional<Message> waiting_;

    bool MomentUnderWay() const;
    void Show(const Message& message);
};

} // namespace ruvo
