/*
 * Builds the frame that the other menu builders fill: the root for handlers and dialogs, the
 * navigator, the panels over the garage, the header and the main menu's buttons. BuildMenuShell
 * registers the panels and header animations with PanelsHandler, which the buttons then call to
 * change pages, and returns references to the shared objects in a MenuShell. The handlers for the
 * avatar, the nickname and the distance are created along with the player's card, so dialogs that
 * look them up must be built later. WatchMenuForHints closes the sequence by collecting the hidden
 * canvases that exist by then.
 */
#include "game/backend/CheckConnection.h"
#include "game/menu/ChangeAvatar.h"
#include "game/menu/ChangeNameHandler.h"
#include "game/menu/InitializeCosts.h"
#include "game/menu/KM.h"
#include "game/menu/Leaderboard.h"
#include "game/menu/Leaderboard_SeasonRewards.h"
#include "game/menu/SmallComponents.h"
#include "game/menu/TutorialHandler.h"
#include "game/menu/Tutorial_Helper.h"
#include "game/store/Inventory.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/tutorial/Hints.h"

namespace ruvo::scenes {
namespace {

// Above the modes page, which lies at kMenu + 1, so the back button stays visible and pressable
// over that page.
constexpr int kHeaderLayer = kit::Layer::kMenu + 50;
constexpr float kToolSize = 76;
// Height of the dock. The play button is 16 lower, 152, and both stand on the same bottom margin.
constexpr float kDockHeight = 168;

// Binds the panel's id now and calls the navigator at the press, so a button can be made before
// its page is built.
kit::Action Open(MenuPanel::Id id) { return kit::Call(&PanelsHandler::Do, id); }

// The track is looked up at the press because its screen is built after this button. If it is
// missing, the connection isn't even asked for; if RequireData returns false, nothing opens.
void OpenSeasonTrack() {
    auto* track = Leaderboard_SeasonRewards::ins();
    if (track && CheckConnection::RequireData()) track->Active(true);
}

/// The avatar, the nickname and the distance driven.
void AddPlayerCard(Object& row, PanelsHandler& panels) {
    // The navigator is a direct child of the screens' root, so its parent is where the new
    // handlers belong. Moving the navigator deeper would move them too.
    Object& screens = *panels.Owner().Parent();
    Object& card = kit::Panel(row, "PlayerCard", Item(440, 104));

    Object& avatar =
        kit::MakePressable(kit::Group(card, "Avatar", Left(8, 0, 88, 88)), kit::Call(&ChangeAvatar::OpenPanel)).Owner();
    // Creates the handler that BuildAvatarDialog later completes. It lives under the screens and
    // not in the header, so the header's animations and visibility don't affect it.
    screens.AddChild("AvatarChange").Add<ChangeAvatar>().profileIcon =
        kit::Picture(avatar, art::AvatarPicture(0), Fill());
    panels.vipObject = kit::Hidden(kit::Picture(avatar, art::CrownPicture(), TopLeft(-24, -26, 58, 58))).Owner();
    // Tilts the crown, which also sticks out over the avatar's top left corner through its
    // negative offsets.
    RectOf(*panels.vipObject).rotation = 24;

    // Starts at 112, past the avatar, which ends at 8 + 88 = 96. The two are separate press areas
    // with different dialogs behind them.
    Object& name =
        kit::MakePressable(kit::Group(card, "Nickname", Fill(112, 0, 0, 0)), kit::Call(&ChangeNameHandler::OpenPanel))
            .Owner();
    // Creates the handler that BuildNameDialog later completes.
    screens.AddChild("NameChange").Add<ChangeNameHandler>().nameText =
        kit::Label(name, "", Fill(0, 10, 60, 48), kit::kHeading.Sized(34).Left().Plain());
    kit::Icon(name, "pencil", Right(18, 0, 32, 32), kit::kMuted);
    kit::Icon(name, "road-variant", BottomLeft(0, 14, 30, 30), kit::kAccent);
    screens.AddChild("Distance").Add<KM>().kmText =
        kit::Label(name, "", Fill(38, 56, 60, 10), kit::kCaption.Sized(25).Left().Plain());
}

/// The player's card with the tools on the main menu, and the back button everywhere else. Returns the tools' row.
Object& AddHeader(Object& menu, PanelsHandler& panels) {
    Object& header = kit::Group(kit::MakeLayer(&menu, "HeaderLayer", kHeaderLayer), "Header");
    // The header as a whole has one animation, and the tools and the back button each have
    // another, so the navigator can swap the left part while the header stays.
    panels.headers[0] = kit::InAndOut(header, kit::Entry::FromTop, "2", "1");

    Object& tools = kit::Row(header, TopLeft(kit::kMargin, 24, kFit, 104), 14, ui::Align::Start);
    AddPlayerCard(tools, panels);
    panels.leftHeaderAnim[0] = kit::InAndOut(tools, kit::Entry::FromLeft, "2", "1");

    Object& back = kit::IconButton(header, "Back", TopLeft(kit::kMargin, 24, 84, 84), "arrow-left",
                                   kit::Call(&PanelsHandler::BackButton))
                       .Owner();
    // Takes the same corner as the tools, so the two aren't meant to be in view together. The
    // index tells them apart: 0 for the tools, 1 for the back button.
    panels.leftHeaderAnim[1] = kit::InAndOut(back, kit::Entry::FromLeft, "2", "1", false);
    return tools;
}

void AddPlayButton(Object& main, PanelsHandler& panels) {
    // The holder carries the entrance animation and the button sits inside it, which keeps the
    // entrance apart from the button's own effects.
    Object& holder =
        kit::Group(main, "PlayHolder", BottomRight(kit::kMargin + 14, kit::kMargin, 470, kDockHeight - 16));
    kit::Button(holder, "Play", Item(470, kDockHeight - 16), {{"PLAY", "شروع"}, "flag-checkered"},
                Open(MenuPanel::Modes));
    // Enters on cue and joins the list shared with the dock's tiles, so the navigator can play
    // them again whenever the main menu returns.
    panels.menuButtonsAnim.push_back(kit::EnterOnCue(holder, kit::Entry::FromRight));
}

/// The row of large tiles along the bottom of the main menu.
void AddDock(Object& main, PanelsHandler& panels) {
    Object& dock = kit::Row(main, BottomLeft(kit::kMargin, kit::kMargin, kFit, kDockHeight), 16, ui::Align::Start);
    // Builds one tile, registers its entrance and returns the tile so that a badge can be hung on
    // it. Tiles appear in the order of the calls: five of 208 with gaps of 16 make a row 1104
    // wide.
    const auto add = [&](std::string name, ui::Sprite picture, const kit::Words& caption, Color hue,
                         kit::Action action) -> Object& {
        Object& tile = kit::Tile(dock, std::move(name), Item(208), std::move(picture), caption, std::move(action),
                                 kit::Washed(hue))
                           .Owner();
        panels.menuButtonsAnim.push_back(kit::EnterOnCue(tile, kit::Entry::FromBottom));
        return tile;
    };
    add("Garage", art::GaragePicture(), {"GARAGE", "گاراژ"}, kit::kInfo, Open(MenuPanel::Garage));
    kit::AddBadge(add("Shop", art::ShopPicture(), {"SHOP", "فروشگاه"}, kit::kViolet, Open(MenuPanel::Shop)), AH::kShop);
    add("Cards", art::CardsPicture(), {"CARDS", "کارت‌ها"}, Color::Hex(0x19C3B1),
        kit::Call(&Inventory::OpenInventory));
    add("Ranking", art::TrophyPicture(), {"RANKING", "رتبه‌بندی"}, Color::Hex(0x4A6BFF), OpenLeaderboard);
    kit::AddBadge(add("LeagueRewards", art::LeagueBadgePicture(8), {"REWARDS", "جوایز لیگ"}, Color::Hex(0xE0407A),
                      OpenSeasonTrack),
                  AH_Holder::kLeagueRewardsMenu);
}

// The free view has a back button of its own, calling the same navigator method as the common one,
// and the whole header fades as one.
void AddFreeViewHeader(Object& freeView, PanelsHandler& panels) {
    Object& header = kit::Group(freeView, "FreeViewHeader");
    kit::IconButton(header, "FreeViewBack", TopLeft(kit::kMargin, 24, 84, 84), "arrow-left",
                    kit::Call(&PanelsHandler::BackButton));
    Object& note = kit::Row(header, Bottom(0, kit::kMargin, 700, 56), 14);
    kit::Icon(note, "rotate-3d", Item(44, 44), kit::kAccent);
    kit::Label(note, {"Drag to look around", "برای چرخاندن، صفحه را بکش"}, Item(kFit), kit::kLabel.Shadowed());
    panels.headers[2] = kit::InAndOut(header, kit::Entry::Fade, "2", "1");
}

/// While the camera shows off a new car, the menu steps back.
void AddShotState(Object& menu) {
    constexpr float kSeconds = 5, kFade = 0.08f; // the latter of the whole
    // Time runs from 0 to 1 over the state. Alpha starts at 1, falls to 0.15 by 0.08 (0.4 s of the
    // 5), stays there until 0.92 and is back at 1 at the end. Halfway down, at 0.04, it is 0.575.
    // Ending at 1 matters, or the menu would stay dimmed after the shot.
    Animator& animator = kit::AnimatorOf(menu).AddState("MenuCamera_BuyCar", kSeconds, [&rect = RectOf(menu)](float t) {
        rect.alpha = Lerp(0.15f, 1, 1 - SmoothStep(0, kFade, t) + SmoothStep(1 - kFade, 1, t));
    });
    menu.Add<CanvasHelper>().anim = {animator};
}

} // namespace

ui::Button& MenuShell::AddShortcut(std::string name, ui::Sprite picture, const kit::Words& caption,
                                   kit::Action onClick) const {
    ui::Button& button = kit::Tile(shortcuts, std::move(name), Item(), std::move(picture), caption, std::move(onClick));
    kit::LabelOf(button).size = 20;
    // The new tile is already counted, so the first shortcut waits 0.04 and the third 0.12, and
    // they come in one after another.
    kit::Enter(button.Owner(), kit::Entry::FromLeft, 0.04f * shortcuts.ChildCount());
    return button;
}

ui::Button& MenuShell::AddTool(std::string name, std::string_view icon, kit::Action onClick) const {
    return kit::IconButton(tools, std::move(name), Item(kToolSize, kToolSize), icon, std::move(onClick));
}

// The order matters: the navigator comes before everything that registers with it, and the panels
// before the parts placed in them.
MenuShell BuildMenuShell() {
    Object& screens = Object::Make("Screens");
    screens.Add<InitializeCosts>();
    screens.Add<AH>();
    screens.Add<AH_Holder>();
    auto& panels = screens.AddChild("Navigator").Add<PanelsHandler>();

    // Made without a parent, so the menu's layer isn't under the screens, and WatchMenuForHints,
    // which searches the screens, doesn't find its panels.
    Object& menu = kit::MakeLayer(nullptr, "Menu", kit::Layer::kMenu);
    AddShotState(menu);
    using namespace MenuPanel;
    const std::pair<Id, const char*> kOverTheGarage[] = {{Main, "MainPanel"},
                                                         {Garage, "GaragePanel"},
                                                         {FreeView, "FreeViewPanel"},
                                                         {Customize, "CustomizePanel"},
                                                         {Tuning, "TuningPanel"}};
    // Every panel starts hidden, and showing one is left to the navigator. MenuShell::Panel
    // dereferences these entries unchecked, so an id must be registered here before a builder asks
    // for it.
    for (const auto& [id, name] : kOverTheGarage) panels.panel[id] = kit::Hidden(kit::Group(menu, name));
    panels.panel[Modes] = kit::Hidden(kit::MakeLayer(&menu, "ModesPanel", kit::Layer::kMenu + 1));

    Object& main = *panels.panel[Main];
    // Eight shortcuts make four rows of 140 with three gaps of 14, so 602 in all, reaching from
    // 156 down to 758.
    Object& shortcuts = kit::Grid(main, TopLeft(kit::kMargin, 156, 310, kFit), {0, 140}, 2, 14);
    shortcuts.name = "Shortcuts";
    AddPlayButton(main, panels);
    AddDock(main, panels);
    AddFreeViewHeader(*panels.panel[FreeView], panels);

    // Braces evaluate from left to right, so the common group is created before the header. The
    // values must follow the order of MenuShell's members.
    const MenuShell shell{screens, panels, kit::Group(menu, "Common"), shortcuts, AddHeader(menu, panels)};
    shell.AddTool("Settings", "settings", Open(Settings));
    return shell;
}

void WatchMenuForHints(const MenuShell& shell) {
    auto& pages = shell.screens.Add<Tutorial_Helper2>();
    auto& dialogs = shell.screens.Add<Tutorial_Helper3>();
    for (ui::Canvas* canvas : shell.screens.AllInChildren<ui::Canvas>()) {
        // Active canvases are left out: one that is always on would otherwise count as an open
        // screen. Hidden ones are split by layer, those below kDialog as pages and the rest as
        // dialogs.
        if (canvas->Owner().ActiveSelf()) continue;
        (canvas->order < kit::Layer::kDialog ? pages.panels : dialogs.panels).push_back(canvas->Owner());
    }
    // The tutorial is optional; without it faStuff keeps what it had.
    if (auto* tutorial = TutorialHandler::ins()) pages.faStuff = {tutorial->Owner().Find(kPersianOnlyHint)};
}

} // namespace ruvo::scenes
