/*
 * Hands the back key to whichever part of the menu wants it first, and shows the quit question
 * with a warning when progress cannot be saved.
 */
#include "game/menu/QuitGame.h"

#include "engine/core/Object.h"
#include "engine/core/Run.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GameManager.h"
#include "game/menu/BackKeyCatcher.h"
#include "game/menu/MatchPanels.h"
#include "game/menu/PanelsHandler.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/SaveNotices.h"

namespace ruvo {

void QuitGame::QuitPanel(bool on) {
    SetShown(quitPanel, on);
    const std::string fault = DH::ins() ? DH::ins()->SaveFault() : std::string();
    SetShown(unsavedTxt, !fault.empty());
    if (!fault.empty()) ui::SetText(unsavedTxt, fault + SaveNotices::LostOnQuit());
}

void QuitGame::Quit() { Run::RequestQuit(); }

void QuitGame::OnFrame() {
    if (!Input::Get().Pressed(Key::Escape) || !GameManager::IsMenu()) return;
    // The order sets who gets the key: a catcher that takes it ends the search, an open match
    // panel blocks it, and only then do the menu's panels step back.
    if (BackKeyCatcher::Catch() || MatchPanelIsOpen()) return;
    if (auto* panels = PanelsHandler::ins()) panels->BackButton();
}

} // namespace ruvo
