/*
 * Runs the pause menu over the drive. Pause opens it on the main page, Do switches between that
 * page and the settings, and Resume closes everything again. curId holds the open page and decides
 * what Escape does next, so it must be back at kClosed whenever the menu is gone.
 */
#include "game/gameplay/Gameplay_PanelHandler.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Markup.h"
#include "game/gameplay/CalculateDistance.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GP_EndGame.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/SpawnCar.h"
#include "game/menu/BackKeyCatcher.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/RIH.h"
#include "game/menu/TutorialHandler.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/LH.h"
#include "game/playerdata/SettingsHandler.h"
#include "game/store/AdiveryHandler.h"
#include "game/world/LightingHandler.h"

namespace ruvo {

namespace {

void Freeze(bool frozen) {
    SpawnCar::ins()->MuteAllCars(frozen);
    if (auto* lighting = LightingHandler::ins()) lighting->MuteRain(frozen);
    Time::SetScale(frozen ? 0 : 1);
}

} // namespace

void Gameplay_PanelHandler::OnCreate() {
    // The nickname is the player's own text, so it is passed as verbatim and not as markup.
    ui::SetText(nameTxt, ui::Verbatim(DH::ins()->playerData.profile.nickName));
    SetShown(vipObject, DH::ins()->GetVip());
}

void Gameplay_PanelHandler::OnFrame() {
    // An ad, a tutorial hint, the loading screen and the end panel each take precedence: while one
    // is up, Escape does nothing here.
    if (!Input::Get().Pressed(Key::Escape) || AdiveryHandler::OnAdiveryStuff() || TutorialHandler::HintOpen()) return;
    if (auto* loading = LoadingScreen::ins(); loading && IsShown(loading->panel)) return;
    if (IsShown(GP_EndGame::ins()->endPanel)) return;
    // A page that covers the drive, such as the shop or the lobby, has its own way back.
    if (ui::SceneIsCovered() && curId != kSettingsPage) {
        BackKeyCatcher::Catch();
    } else if (curId != kClosed) {
        Back();
    } else if (!BackKeyCatcher::Catch()) { // a dialog over the drive, such as the music player, closes first
        Pause();
    }
}

void Gameplay_PanelHandler::Pause() {
    if (TutorialHandler::Get(TutorialStep::kRace) || TutorialHandler::Get(TutorialStep::kMission)) return;
    const bool onMission = GP::MissionRunning();
    // Only the offline free ride stops the clock; in the other modes the drive goes on behind the
    // menu.
    if (GameManager::IsFreeOffline()) Freeze(true);
    SetShown(restartButton, GameManager::IsFreeOffline() && onMission);
    ui::SetText(mainMenuBtnsTxt, onMission ? LH::DC("SURENDER", "انصراف از مسابقه")
                                           : LH::DC("BACK TO MAIN MENU", "بازگشت به صفحه اصلي"));
    ShowMenu(true);
    if (auto* lighting = LightingHandler::ins()) lighting->SynceTime();
    // Do ignores a page that is already open, so this relies on Resume having set curId to
    // kClosed.
    Do(kMainPage);
    if (auto* odometer = CalculateDistance::ins()) ui::SetText(kmTxt, odometer->CurrentDistance());
    if (!GameManager::ins()->onLeagueMode && !GameManager::ins()->onVersusMode) ReqBanner();
}

void Gameplay_PanelHandler::Resume() {
    DestroyBanner();
    ShowAll(panel, false);
    // curId still names the page being closed here, which is why it is reset only at the end.
    if (auto* settings = SettingsHandler::ins(); settings && curId == kSettingsPage) settings->Active(false);
    ShowMenu(false);
    // Runs in every mode, including those where Pause froze nothing; there it just sets the normal
    // time scale and unmutes.
    Freeze(false);
    curId = kClosed;
}

void Gameplay_PanelHandler::ShowMenu(bool shown) {
    if (auto* bar = RIH::ins()) bar->Active(shown);
    SetShown(pauseMenu, shown);
    // The minimap camera and the pause icon are the reverse of the menu: hidden while it is open,
    // back when it closes.
    ShowAll({miniMapCamera, pauseIcon}, !shown);
}

void Gameplay_PanelHandler::Do(int id) {
    if (id == curId) return;
    SetShown(At(panel, 0), id == kMainPage);
    if (auto* settings = SettingsHandler::ins()) settings->Active(id != kMainPage);
    AnimHandler(id);
    curId = id;
}

void Gameplay_PanelHandler::AnimHandler(int id) {
    const auto play = [this](const std::vector<Ref<Animator>>& animators) {
        StartRoutine(CF::PanelAnim(animators, 0.2f, 0.1f, "1"));
    };
    // A page other than these two plays no animation, and the settings page plays one only if its
    // handler exists.
    if (id == kMainPage) {
        play(mainBtnAnim);
        play(mainLayerAnim);
    } else if (auto* settings = SettingsHandler::ins(); settings && id == kSettingsPage) {
        settings->ChangeTab();
        play(settings->layerAnim);
    }
}

void Gameplay_PanelHandler::Back() { curId == kSettingsPage ? Do(kMainPage) : Resume(); }

// Goes by the visible menu and not by curId, so the button closes the menu from either page at
// once, while Back steps from the settings to the main page.
void Gameplay_PanelHandler::JoystickHandler() { IsShown(pauseMenu) ? Resume() : Pause(); }

void Gameplay_PanelHandler::MainMenu() {
    if (!GP::MissionRunning()) return GP_EndGame::ins()->BackToMainMenu();
    // The menu is closed and time released before the rule fails, so the mission does not end in a
    // frozen scene.
    Resume();
    GP::ins()->ForceFailed();
}

void Gameplay_PanelHandler::InitializeTexts() { ui::SetText(kmTxt, Format("{:.2f}KM", DH::ins()->playerData.km)); }

void Gameplay_PanelHandler::ReqBanner() { AdiveryHandler::Banner_Show(); }

void Gameplay_PanelHandler::DestroyBanner() { AdiveryHandler::Banner_Hide(); }

} // namespace ruvo
