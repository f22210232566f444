#include "game/menu/QuitGame.h"

#include "engine/core/Object.h"
#include "engine/core/Run.h"
#include "engine/input/Input.h"
#include "game/gameplay/GameManager.h"
#include "game/menu/BackKeyCatcher.h"
#include "game/menu/MatchPanels.h"
#include "game/menu/PanelsHandler.h"

namespace ruvo {

void QuitGame::QuitPanel(bool on) { SetShown(quitPanel, on); }

void QuitGame::Quit() { Run::RequestQuit(); }

void QuitGame::OnFrame() {
    if (!Input::Get().Pressed(Key::Escape) || !GameManager::IsMenu()) return;
    if (BackKeyCatcher::Catch() || MatchPanelIsOpen()) return;
    if (auto* panels = PanelsHandler::ins()) panels->BackButton();
}

} // namespace ruvo
