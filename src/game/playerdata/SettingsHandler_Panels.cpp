// The settings panel's pages, tabs and option buttons.

#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "game/backend/Sign.h"
#include "game/gameplay/Gameplay_PanelHandler.h"
#include "game/menu/PanelsHandler.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/SettingsHandler.h"
#include "game/store/AdiveryHandler.h"
#include "platform/Settings.h"

namespace ruvo {
namespace {

// Neither marker equals a real page or tab, so comparing it with an id to open always finds a
// difference.
constexpr int kNoPage = -3;
constexpr int kNoTab = -1;

/// State "1" lights a part up, "2" dims it.
void Light(Animator* animator, bool lit) { PlayState(animator, lit ? "1" : "2"); }

} // namespace

// Hands on the last page while marking none as open, or the other overload would take it for
// already shown and do nothing. With `lastId` 1 it compares 1 with -3, runs `DoChangePanel(1)`,
// and that sets `lastId` back to 1.
void SettingsHandler::ChangePanel() { ChangePanel(std::exchange(lastId, kNoPage)); }

void SettingsHandler::ChangePanel(int id) {
    if (id != lastId) DoChangePanel(id);
}

void SettingsHandler::DoChangePanel(int id) {
    // Replaces the id itself, so that `lastId` below records the page really shown and not the one
    // asked for.
    if (CF::SceneIndex(kDrivingScene)) id = kGamePage;
    ShowOnly(activeButtons, id);
    ShowOnly(panels, id);
    if (auto* sign = Sign::ins(); sign && id == kAccountPage) sign->ChangePanel();
    ChangePanelAnim(id);
    // Only the game page carries the banner; opening another page takes it down.
    id == kGamePage ? ReqBanner() : DestroyBanner();
    lastId = id;
    // Applies the open tab again, even though its number has not changed.
    ChangeTab();
}

void SettingsHandler::ChangePanelAnim(int id) {
    // Just two pages have a part to light, so the about page leaves both dimmed.
    Light(At(anim, kGamePage), id == kGamePage);
    Light(At(anim, kAccountPage), id == kAccountPage);
}

void SettingsHandler::ChangeTab() { ChangeTab(std::exchange(tab_LastId, kNoTab)); }

void SettingsHandler::ChangeTab(int id) {
    if (id == tab_LastId) return;
    ShowOnly(tab_panel, id);
    for (int tab = 0; tab < Count(tab_anim); ++tab) Light(tab_anim[tab], tab == id);
    tab_LastId = id;
}

void SettingsHandler::BackButton() {
    // The pause menu has precedence; the main menu is asked only when there is no pause menu.
    if (auto* pauseMenu = Gameplay_PanelHandler::ins()) {
        pauseMenu->Back();
    } else if (auto* menu = PanelsHandler::ins()) {
        menu->BackButton();
    }
}

void SettingsHandler::Active(bool con) {
    SetShown(panel, con);
    SetShown(panel2, con);
}

void SettingsHandler::ButtonsControl(bool con) {
    // Switching off also hides these two pages. Switching on does not bring them back, since
    // `DoChangePanel` decides which page shows.
    if (!con) ShowAll({At(panels, kAccountPage), At(panels, kAboutPage)}, false);
    ShowAll(deactiveButtonsObject, con);
}

void SettingsHandler::InitializeMarketsPanel() {
    SetShown(iranPanel, platform::GetSettings().IsIran());
    SetShown(googlePanel, platform::GetSettings().IsGooglePlay());
}

void SettingsHandler::ReqBanner() { AdiveryHandler::Banner_Show(); }

void SettingsHandler::DestroyBanner() { AdiveryHandler::Banner_Hide(); }

void SettingsButton::OnCreate() {
    if (auto* button = Owner().Get<ui::Button>()) button->onClick.Add(this, [this] { Choose(); });
}

void SettingsButton::Choose() const {
    // Looked up at each click and not kept, so a click while there is no settings panel does
    // nothing.
    SettingsHandler* settings = SettingsHandler::ins();
    if (!settings) return;
    switch (type) {
    case SettingButtonType::controller: return settings->Controller(id);
    case SettingButtonType::graphics: return settings->Graphics(id);
    case SettingButtonType::resolution: return settings->Resolution(id);
    case SettingButtonType::shadow: return settings->Shadow(id);
    // Volumes come from the sliders, so a button has no option to pass on.
    case SettingButtonType::sound: return;
    }
}

} // namespace ruvo
