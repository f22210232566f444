/*
 * Builds the pause overlay and hands its parts to the panel handler that drives it. The handler is
 * added to the HUD's screens first, so each widget can be stored in its fields as it is made. The
 * main page then gets a title and a column of buttons on one side, and a driver card above a
 * weather panel on the other.
 */
#include "art/pictures/Pictures.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/Gameplay_PanelHandler.h"
#include "game/world/MiniMap.h"
#include "scenes/driving/SkyBuilder.h"
#include "scenes/hud/Hud.h"

namespace ruvo::scenes {

namespace {

using Pause = Gameplay_PanelHandler;

void AddButtons(Object& page, Pause& pause) {
    using enum kit::ButtonKind;
    Object& column = kit::Column(page, Center(-450, 60, 560, 560), 24);
    // Each call also appends the button's entrance to mainBtnAnim, so the animations are kept in
    // the order in which the buttons are added.
    const auto add = [&](std::string name, const kit::ButtonSpec& spec, kit::Action action) -> ui::Button& {
        ui::Button& button = kit::Button(column, std::move(name), Item(0, 100), spec, std::move(action));
        pause.mainBtnAnim.emplace_back(kit::EnterOnCue(button.Owner(), kit::Entry::FromLeft));
        return button;
    };
    // kit::Call looks the handler up at the moment of the press, so nothing is captured here and a
    // press without an instance does nothing.
    add("PauseResume", {{"RESUME", "ادامه بازی"}, "play"}, kit::Call(&Pause::Resume));
    add("PauseSettings", {{"SETTINGS", "تنظیمات"}, "settings", Secondary}, kit::Call(&Pause::Do, Pause::kSettingsPage));
    pause.restartButton =
        add("PauseRestart", {{"RESTART", "شروع دوباره"}, "replay", Secondary}, kit::Call(&GP::RestartMatch)).Owner();
    pause.mainMenuBtnsTxt =
        kit::LabelOf(add("PauseMainMenu", {"", "exit-to-app", Danger}, kit::Call(&Pause::MainMenu)));
}

void AddDriverCard(Object& side, Pause& pause) {
    Object& card = kit::Panel(side, "Driver", TopBand(0, 110));
    kit::Icon(card, "steering", Left(28, 0, 60, 60), kit::kAccent);
    pause.nameTxt = kit::Label(card, "", Left(108, 0, 360, 70), kit::kHeading.Left());
    // Measured from the right edge, the unit spans 24 to 78, the number 84 to 264 and the crown
    // 270 to 340, so the three never overlap.
    pause.vipObject = kit::Picture(card, art::CrownPicture(), Right(270, 0, 70, 70)).Owner();
    pause.kmTxt = kit::Label(card, "", Right(84, 0, 180, 70), kit::kHeading.Right());
    kit::Label(card, "KM", Right(24, 4, 54, 40), kit::kCaption);
}

} // namespace

void BuildPauseMenu(const HudShell& shell) {
    auto& pause = shell.screens.Add<Pause>();
    kit::IconButton(shell.tools, "HudPause", Item(kHudButton, kHudButton), "pause", kit::Call(&Pause::Pause));
    pause.pauseIcon = shell.tools; // the whole row makes way for the top bar
    if (auto* map = MiniMap::ins()) pause.miniMapCamera = map->cameraTransform;

    // The settings and the shop open above it.
    pause.pauseMenu = kit::MakeModal(&shell.screens, "PauseMenu", kit::Layer::kPage - 20);
    Object& page = *pause.panel.emplace_back(kit::Group(*pause.pauseMenu, "MainPage"));
    kit::Label(page, {"PAUSED", "توقف"}, Center(-450, -300, 560, 110), kit::kTitle.Sized(92).Natural());
    AddButtons(page, pause);

    Object& side = kit::Group(page, "Side", Center(330, -20, 820, 610));
    pause.mainLayerAnim = {kit::EnterOnCue(side, kit::Entry::FromRight)};
    AddDriverCard(side, pause);
    // The driver card is 110 high and this panel starts at 130, which leaves a gap of 20.
    BuildWeatherControls(kit::Group(kit::Panel(side, "Weather", Fill(0, 130, 0, 0)), "Rows", Fill(30)));
}

} // namespace ruvo::scenes
