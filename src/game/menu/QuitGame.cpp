#include "game/menu/QuitGame.h"

#include "engine/core/Object.h"
#include "engine/core/Run.h"
#include "engine/input/Input.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LeaguePanelHandler.h"
#include "game/gameplay/VersusPanelHandler.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/PanelsHandler.h"
#include "game/menu/TutorialHandler.h"
#include "game/store/AdiveryHandler.h"

namespace ruvo {
namespace {

bool MatchPanelIsOpen() {
    const auto* league = LeaguePanelHandler::ins();
    const auto* versus = VersusPanelHandler::ins();
    return (league && league->onLeaguePanel) || (versus && versus->onVersusPanel);
}

/// What blocks the pointer from the whole menu blocks the back key too.
bool MenuIsCovered() {
    const auto* loading = LoadingScreen::ins();
    return (loading && IsShown(loading->panel)) || TutorialHandler::HintOpen() || AdiveryHandler::OnAdiveryStuff();
}

} // namespace

void QuitGame::QuitPanel(bool on) { SetShown(quitPanel, on); }

void QuitGame::Quit() { Run::RequestQuit(); }

void QuitGame::OnFrame() {
    if (!Input::Get().Pressed(Key::Escape) || !GameManager::IsMenu() || MatchPanelIsOpen() || MenuIsCovered()) return;
    if (auto* panels = PanelsHandler::ins()) panels->BackButton();
}

} // namespace ruvo
