#pragma once

#include "engine/core/Manager.h"
#include "engine/core/ObjectList.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// The settings panel of both scenes. Each choice is stored and applied at once, and all are applied when the scene
/// starts.
class SettingsHandler : public Manager<SettingsHandler> {
public:
    /// The sub-panels. The driving scene has only the first.
    enum Page { kGamePage, kAccountPage, kAboutPage };

    std::vector<Ref<Animator>> layerAnim;
    Ref<Object> panel, panel2;
    /// One mark for each option.
    ObjectList controllerTypeSelect, controllerSelect, graphicsSelect, resolutionSelect, shadowSelect;
    Ref<ui::Slider> slider, slider_sfx, slider_engine;
    Ref<ui::Text> soundVolumeTxt, soundVolumeTxt_sfx, soundVolumeTxt_engine;
    ObjectList activeButtons, panels; ///< by `Page`
    ObjectList tab_panel;
    ObjectList deactiveButtonsObject; ///< what only the menu shows
    std::vector<Ref<Animator>> anim, tab_anim;
    Ref<ui::Slider> resolutionSlider;
    Ref<ui::Text> resolutionValue_txt;
    Ref<Object> iranPanel, googlePanel;
    int lastId = 0;     ///< the open sub-panel
    int tab_LastId = 0; ///< the open tab
    int lastBeforeFlyControllerId = 0;

    /// The stored engine volume (0..100) and shadow option (0 for none), or their defaults while none is stored.
    static int EngineVolume();
    static int ShadowOption();

    void OnStart() override;

    /// 0 buttons, 1 wheel, 2 tilt.
    void Controller(int id);
    /// 0 touch, else gamepad.
    void ControllType(int id);
    void IniteController();
    void CarToFlyController();
    void FlyToCarController();

    void Graphics(int id);
    void IniteGraphics();
    /// From the slider.
    void Resolution();
    /// A fixed step, which is not stored.
    void Resolution(int id);
    void ResolutionText();
    void Shadow(int id);
    void IniteShadow();

    void IniteSound();
    /// The three sliders' handlers.
    void Sound();
    void Sound_Sfx();
    void Sound_Engine();
    /// From the music player's own slider, 0..1.
    void Sound(float v);

    /// Without an id these open again what was open last.
    void ChangePanel();
    void ChangePanel(int id);
    void ChangeTab();
    void ChangeTab(int id);
    void DoChangePanel(int id);
    void ChangePanelAnim(int id);
    void BackButton();
    void Active(bool con);
    void ButtonsControl(bool con);
    void InitializeMarketsPanel();
    static void ReqBanner();
    static void DestroyBanner();

private:
    float StoreMusicVolume();
};

enum class SettingButtonType { controller, graphics, sound, resolution, shadow };

/// Makes the button on its object choose an option of a setting.
class SettingsButton : public Component {
public:
    SettingsButton(SettingButtonType setting, int option) : type(setting), id(option) {}

    SettingButtonType type;
    int id;

    void OnCreate() override;

private:
    void Choose() const;
};

} // namespace ruvo
