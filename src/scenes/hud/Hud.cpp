/*
 * Builds the permanent part of the driving display and the overlays for a lost connection.
 * BuildHud creates the layer and its frame, hands the driving controls to the spawner, then adds
 * the minimap, landmarks, odometer, frame counter and tool buttons. The handlers go on
 * shell.screens, which stays active, while their widgets go under the hud. The HudShell it returns
 * is what the other builders of this scene take, so BuildHud has to run first.
 */
#include "scenes/hud/Hud.h"

#include "art/missions/MissionProps.h"
#include "art/pictures/Pictures.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/CalculateDistance.h"
#include "game/gameplay/CarLightChangeSprite.h"
#include "game/gameplay/ChangeDriftMode.h"
#include "game/gameplay/DisconnectHandler.h"
#include "game/gameplay/FrameRate.h"
#include "game/gameplay/SpawnCar.h"
#include "game/playerdata/MusicPlayer.h"
#include "game/world/MiniMap_Icons.h"
#include "scenes/cars/DrivingRig.h"
#include "scenes/driving/MiniMapBuilder.h"
#include "scenes/missions/MissionParts.h"

namespace ruvo::scenes {

namespace {

// The odometer and the frame counter are placed from these two values, so they follow the minimap
// when it is moved or resized.
constexpr float kMapSize = 300, kEdge = 30;

void HandControlsToSpawner(const DrivingControls& controls, SpawnCar& spawner) {
    spawner.mobileUi = controls.mobileUi;
    spawner.inputs = controls.inputs;
    spawner.normal_controllPanel = controls.normalPanel;
    spawner.flypanels = controls.flyPanel;
    spawner.fly_joystick = controls.flyJoystick;
    spawner.resetButton = controls.resetButton;
    spawner.flyButton = controls.flyButton;
    // A rig may come without a nitro gauge; nosAnim then keeps whatever it held.
    if (controls.nitroGauge) spawner.nosAnim = controls.nitroGauge->Get<Animator>();
}

/// Icons on the minimap for places that matter outside missions. They do not cling to its rim.
Object& AddLandmarks(std::string name, const std::vector<art::Place>& places, std::string_view icon, unsigned rgb) {
    Object& group = Object::Make(std::move(name));
    // The picture is turned into a texture once and shared by all icons of the group. With no
    // places the group is still returned, just empty.
    const TexturePtr picture = art::TextureOfPicture(art::MedallionPicture(icon, rgb));
    for (Object* place : PlaceObjects(group, "Landmark", places))
        AddMapIcon(*place, picture, kWhite, 60).MinimapSize = 1e6f;
    return group;
}

// Toggle must be a component with Do(), offLook and onLook. The button calls Do() and changes no
// look itself; switching the two looks is left to the component.
template <class Toggle>
void AddToggle(const HudShell& shell, std::string name, std::string_view icon, const kit::Words& caption) {
    auto& toggle = shell.screens.Add<Toggle>();
    Object& button = kit::Card(shell.tools, std::move(name), Item(kHudButton, kHudButton), kit::kHudGlass, [&toggle] {
                         toggle.Do();
                     }).Owner();
    // The off look starts visible and the on look hidden, so a new toggle appears switched off.
    toggle.offLook = kit::Group(button, "Off");
    toggle.onLook = kit::Hidden(kit::Shape(button, Fill(), {.color = kit::kAccent, .radius = kit::kRadius})).Owner();
    // Both looks get the same icon and caption in the same places and differ in colour alone, so
    // nothing shifts when they are swapped. Dark ink is used for the on look because it lies on an
    // accent fill.
    for (const auto& [look, color] : {std::pair{toggle.offLook, kit::kText}, {toggle.onLook, kit::kInk}}) {
        kit::Icon(*look, icon, Top(0, 10, 46, 46), color);
        kit::Label(*look, caption, BottomBand(8, 26, 6), kit::kLabel.Sized(18).Colored(color));
    }
}

Object& AddPill(Object& parent, const Place& place) {
    // A copy, so that the rounder corners do not affect other users of kHudGlass.
    ui::ImageLook pill = kit::kHudGlass;
    pill.radius = ui::kRound;
    return kit::Shape(parent, place, pill).Owner();
}

void AddOdometer(const HudShell& shell) {
    // Centred under the minimap: the map spans 30 to 330 and the plate 80 to 280, both with their
    // middle at 180. Its top is at 30 + 300 + 8 = 338.
    Object& plate = AddPill(shell.hud, TopLeft(kEdge + 50, kEdge + kMapSize + 8, kMapSize - 100, 46));
    // The right inset of 64 keeps the number clear of the unit, which takes 14 + 44 = 58.
    shell.screens.Add<CalculateDistance>().distanceTxt =
        kit::Label(plate, "", Fill(14, 0, 64, 0), kit::kLabel.Sized(28).Right());
    kit::Label(plate, "KM", Right(14, 1, 44, 40), kit::kCaption.Sized(21));
}

void AddFrameCounter(const HudShell& shell) {
    // Starts at 30 + 300 - 20 = 310, so it overlaps the minimap's frame by 20 units.
    Object& plate = AddPill(shell.hud, TopLeft(kEdge + kMapSize - 20, kEdge, 104, 34));
    ui::Text& rate = kit::Label(plate, "", Fill(8, 0, 52, 0), kit::kLabel.Sized(20).Right());
    // Takes the glare off the counter's pure signal colours.
    RectOf(rate).tint = kit::kText.Scaled(0.82f);
    shell.screens.Add<FrameRate>().txt = rate;
    kit::Label(plate, "FPS", Right(10, 1, 38, 30), kit::kCaption.Sized(16));
}

} // namespace

// The text starts at 54, just past the icon's end at 12 + 34 = 46. The caller gets the label; to
// hide the whole chip it takes kit::Holder of that label, as the mission card does.
ui::Text& DetailChip(Object& parent, std::string_view icon, const Place& place) {
    Object& chip = kit::Shape(parent, place, kit::kCell).Owner();
    kit::Icon(chip, icon, Left(12, 0, 34, 34), kit::kAccent);
    return kit::Label(chip, "", Fill(54, 0, 10, 0), kit::kLabel.Sized(25));
}

HudShell BuildHud(Object& screens, GP& gp, SpawnCar& spawner) {
    Object& hud = kit::MakeLayer(&screens, "Hud", kit::Layer::kHud);
    // Designated initialisers run in the order written, so the controls, tools and minimap are
    // added to the hud in that order. The shell holds plain references and must not outlive these
    // objects.
    const HudShell shell{.screens = screens,
                         .hud = hud,
                         .controls = kit::Group(hud, "Controls"),
                         .tools = kit::Row(hud, TopRight(kEdge, kEdge, 700, kHudButton), 14, ui::Align::End),
                         .minimap = kit::Group(hud, "MiniMapFrame", TopLeft(kEdge, kEdge, kMapSize, kMapSize)),
                         .gp = gp,
                         .spawner = spawner};
    // Comes early because later builders read these fields back from the spawner, as BuildEndPanel
    // does with mobileUi.
    HandControlsToSpawner(BuildDrivingControls(shell.controls), spawner);
    BuildMiniMap(shell.minimap);
    kit::Icon(shell.minimap, "navigation", Center(0, 0, 32, 32), kit::kAccent);
    const art::CityLayout& city = art::World().city;
    spawner.minimapIcon = AddLandmarks("GarageIcon", {city.garageDoor}, "home", 0x6C7BA8);
    spawner.jumpIcon = AddLandmarks("RampIcons", city.ramps, "trending-up", 0x6C7BA8);

    AddOdometer(shell);
    AddFrameCounter(shell);
    // The tools row lines up at its right end. Its three buttons take 3 * 92 + 2 * 14 = 304 of the
    // 700 units, so there is room for more.
    kit::IconButton(shell.tools, "OpenMusic", Item(kHudButton, kHudButton), "music-note",
                    kit::Call(&MusicPlayer::OpenPanel));
    AddToggle<CarLightChangeSprite>(shell, "HudLights", "lightbulb", {"LIGHTS", "چراغ"});
    AddToggle<ChangeDriftMode>(shell, "HudDrift", "rotate-3d", {"DRIFT", "دریفت"});
    return shell;
}

void BuildConnectionOverlays(const HudShell& shell) {
    // The watcher gets two separate overlays: a strip for the time of reconnecting, and a dialog
    // for when the connection is given up.
    auto& watcher = shell.screens.Add<DisconnectHandler>();
    Object& retry = kit::Hidden(kit::Shape(shell.hud, Top(0, 150, 480, 72), kit::Washed(kit::kOrange)).Owner());
    kit::Spin(kit::Icon(retry, "refresh", Left(22, 0, 42, 42)).Owner());
    kit::Label(retry, {"Reconnecting...", "در حال اتصال مجدد..."}, Fill(70, 0, 20, 0));
    watcher.recconectPanel = retry;

    // The dialog has no buttons, so the player cannot close it; leaving it is up to the game. It
    // hangs under screens and not under the hud, so it does not depend on the hud being shown.
    const auto lost = kit::MakeDialog(
        &shell.screens, "ConnectionLost",
        {.title = {"CONNECTION LOST", "ارتباط قطع شد"}, .icon = "wifi-off", .size = {820, 340}, .hasButtons = false});
    kit::Label(lost.body, {"Taking you back to the main menu...", "در حال بازگشت به منوی اصلی..."}, Fill(), kit::kBody);
    watcher.disconnectPanel = lost.root;
}

} // namespace ruvo::scenes
