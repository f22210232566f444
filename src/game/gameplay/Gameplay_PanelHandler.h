#pragma once

#include "engine/core/Manager.h"
#include "engine/core/ObjectList.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// The pause menu.
class Gameplay_PanelHandler : public Manager<Gameplay_PanelHandler> {
public:
    static constexpr int kClosed = -1, kMainPage = 0, kSettingsPage = 1;

    std::vector<Ref<Animator>> mainBtnAnim, mainLayerAnim;
    ObjectList panel; ///< the main page first
    Ref<ui::Text> nameTxt, kmTxt, mainMenuBtnsTxt;
    Ref<Object> pauseMenu, miniMapCamera, pauseIcon, vipObject, restartButton;
    int curId = kClosed;

    /// Time stands still only in the offline free ride.
    void Pause();
    void Resume();
    /// Opens a page.
    void Do(int id);
    void AnimHandler(int id);
    void Back();
    /// Pauses or resumes.
    void JoystickHandler();
    /// Surrenders a running mission; otherwise leaves for the menu.
    void MainMenu();
    void InitializeTexts();
    static void ReqBanner();
    static void DestroyBanner();

    void OnCreate() override;
    void OnFrame() override;

private:
    void ShowMenu(bool shown);
};

} // namespace ruvo
