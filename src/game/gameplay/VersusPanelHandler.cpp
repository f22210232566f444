/*
 * Fades between the versus panel and the modes menu. Switch starts the change unless one is
 * running or entry is refused, and isOnProgress stays set until Switching ends. Losing the
 * connection breaks off a change halfway and closes the panel.
 */
#include "game/gameplay/VersusPanelHandler.h"

#include "game/gameplay/VersusMatchHandler.h"
#include "game/menu/CharacterControll.h"
#include "game/menu/PanelsHandler.h"
#include "game/menu/TutorialHandler.h"
#include "game/menu/UnlockMsgHandler.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/Notification.h"

namespace ruvo {

void VersusPanelHandler::Switch(bool open) {
    if (isOnProgress || (open && !MayEnterOnlineMode(UnlockMsgHandler::kVersus, disconnectPanel))) return;
    // A search left running would take the bet behind the player's back.
    if (auto* search = VersusMatchHandler::ins(); search && !open) search->ResetData();
    switching_ = StartRoutine(Switching(open));
}

Routine VersusPanelHandler::Switching(bool open) {
    isOnProgress = true;
    // Set before the fade, so that Disconnect also closes a panel that is still opening.
    onVersusPanel = open;
    ShowTopBar(false);
    if (open) {
        if (auto* mechanic = CharacterControll::ins()) mechanic->SetLeague();
        DestroyBanner();
    }
    co_await FadeIn();

    SetShown(versusObj, open);
    SetShown(mainObj, !open);
    if (auto* tutorial = TutorialHandler::ins(); tutorial && !CF::GetSave(Hint::Versus)) tutorial->Handler_Versus();
    co_await FadeOut();

    ShowTopBar(true);
    if (auto* panels = PanelsHandler::ins(); panels && !open) panels->Do(MenuPanel::Modes);
    isOnProgress = false;
}

void VersusPanelHandler::DisconnectPanel(bool connected) {
    SetShown(disconnectPanel, !connected);
    if (!connected) Disconnect();
}

void VersusPanelHandler::Disconnect() {
    if (!onVersusPanel) return;
    // The stopped routine never reaches the line that clears isOnProgress. It is cleared by hand,
    // or Switch(false) would return at once.
    switching_.Stop();
    isOnProgress = false;
    Switch(false);
    Notification::Failure(Msg::kDoNotMinimize);
}

} // namespace ruvo
