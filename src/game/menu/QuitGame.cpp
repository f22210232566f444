#include "game/menu/QuitGame.h"

#include "engine/core/Object.h"
#include "engine/core/Run.h"
#include "engine/input/Input.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LeaguePanelHandler.h"
#include "game/gameplay/VersusPanelHandler.h"
#include "game/menu/BackKeyCatcher.h"
#include "game/menu/PanelsHandler.h"

namespace ruvo {
namespace {

bool MatchPanelIsOpen() {
    const auto* league = LeaguePanelHandler::ins();
    const auto* versus = VersusPanelHandler::ins();
    return (league && league->onLeaguePanel) || (versus && versus->onVersusPanel);
}

} // namespace

void QuitGame::QuitPanel(bool on) { SetShown(quitPanel, on); }

void QuitGame::Quit() { Run::RequestQuit(); }

void QuitGame::OnFrame() {
    if (!Input::Get().Pressed(Key::Escape) || !GameManager::IsMenu() || MatchPanelIsOpen()) return;
    if (BackKeyCatcher::Catch()) return;
    if (auto* panels = PanelsHandler::ins()) panels->BackButton();
}

} // namespace ruvo
