/*
 * Switches between the tabs of the customisation panel and passes the shared buttons on to the
 * active one. A table indexed by LookTab id gives each tab's handler, titles and use of the colour
 * list. MainButtonsPanel chooses the tab, shows its panel, moves the camera, reloads the saved
 * look and finally places the colour marker. The later steps depend on the earlier ones, so their
 * order matters.
 */
#include "game/menu/customize/CustomizePanelHandler.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "game/menu/MenuCamera.h"
#include "game/menu/MenuCameraControll.h"
#include "game/menu/PanelsHandler.h"
#include "game/menu/customize/Accessories.h"
#include "game/menu/customize/ColorHandler.h"
#include "game/menu/customize/FlyHandler.h"
#include "game/menu/customize/PartTabs.h"
#include "game/menu/customize/PlateHandler.h"
#include "game/menu/customize/SuspensionHandler.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/LH.h"
#include "game/store/AdiveryHandler.h"

namespace ruvo {
namespace {

// The table is constexpr and so cannot hold the managers themselves. It holds this function for
// each type, which fetches the manager when asked and converts it to its CustomizeTab base.
template <class Handler>
CustomizeTab* Find() {
    return Handler::ins();
}

struct TabRow {
    CustomizeTab* (*handler)();
    const char *title, *titleFa;
    bool hasColors;
};

// Stands in for ids outside the table. Its handler is null and must not be called; only the titles
// and `hasColors` are read from it.
constexpr TabRow kNoTab{nullptr, "PAINT", "رنگ", false};

/// By `LookTab`.
constexpr std::array<TabRow, LookTab::Count> kTabs = {{
    {Find<ColorHandler>, "PAINT / BODY", "رنگ / بدنه", true},
    {Find<PaternHandler>, "PAINT / PATERN", "رنگ / پترن", true},
    {Find<DecalHandler>, "PAINT / DECAL", "رنگ / دکال", true},
    {Find<RingColor>, "PAINT / RING", "رنگ / رینگ", true},
    {Find<BrakeColor>, "PAINT / BRAKE", "رنگ / ترمز", true},
    {Find<SpoilerHandler>, "PAINT / SPOILER", "رنگ / اسپویلر", true},
    {Find<Accessories>, "PAINT / BACKFIRE", "رنگ / بک فایر", false},
    {Find<SuspensionHandler>, "PAINT / EXUSES SMOKE", "رنگ / دود اگزوز", false},
    {Find<WindowsColorHandler>, "PAINT / Windows", "رنگ / شیشه", true},
    {Find<LightColorHandler>, "PAINT / Lights", "رنگ / چراغ", true},
    {Find<PlateHandler>, "PAINT", "رنگ", false},
    {Find<FlyHandler>, "PAINT", "رنگ", false},
    {Find<InteriorHandler>, "PAINT / Interior", "رنگ / داخلی", false},
    {Find<C_SteerignHandler>, "PAINT / Steering Wheel", "رنگ / فرمان", false},
}};

} // namespace

CustomizeTab* CustomizePanelHandler::Tab(int id) { return InRange(kTabs, id) ? kTabs[id].handler() : nullptr; }

std::string CustomizePanelHandler::GetTitle(int id) {
    const TabRow row = At(kTabs, id, kNoTab);
    return LH::DC(row.title, row.titleFa);
}

void CustomizePanelHandler::MainButtonsPanel(int id) {
    auto* panels = PanelsHandler::ins();
    // The flag is cleared even if the next line returns, so one visit to the free view counts for
    // one call only.
    const bool fromFreeView = panels && std::exchange(panels->onView, false);
    // Pressing the open tab again does nothing, except on the way back from the free view, when
    // the panel has to be set up afresh.
    if (!InRange(kTabs, id) || (id == lastMainButtonId && !fromFreeView)) return;

    Choose(id);
    ShowOnly(secondPanels, id);
    if (auto* camera = MenuCamera::ins()) {
        camera->IniteTransform(CameraPose::FirstTab + id, DH::ins()->GetCustomizeCamera(id), true);
    }
    SetShown(colorListPanel, kTabs[id].hasColors);
    PlayState(mainPanels[1], "1");
    ui::SetText(titleText, GetTitle(id));
    LH::DC(titleText, ui::TextAlign::Right, ui::TextAlign::Left);
    // All tabs are reset, not just the new one, because the unpaid preview may belong to the tab
    // being left.
    if (!fromFreeView) ResetCars(DH::ins()->ViewedCar());
    // Comes after ResetCars, which reloads the `curColorId` that the marker is placed by.
    SelectedObjectHandler();
}

void CustomizePanelHandler::ResetMainButtons(int id) {
    // No tab has the id -1, so MainButtonsPanel cannot take the call for a repeated press.
    lastMainButtonId = -1;
    MainButtonsPanel(id);
}

void CustomizePanelHandler::ResetCars(int carId) {
    for (const TabRow& tab : kTabs) tab.handler()->ResetCar(carId);
}

void CustomizePanelHandler::ResetSomeStuff() {
    curMainButtonId = LookTab::Body;
    // No Preview runs on this way out, so the headlights have to be switched off by hand.
    LightColorHandler::DeactiveLight(false);
}

void CustomizePanelHandler::ReqVideo() {
    auto* ads = AdiveryHandler::ins();
    if (!ads) return;
    ads->Rewarded_Show(WhileAlive([this](bool watched) {
        if (watched) Active().ReqVideo();
    }));
}

void CustomizePanelHandler::SelectedObjectHandler() {
    ColorHandler::ins()->SetSelectedObjectPos(SetPaintId(curMainButtonId));
}

int CustomizePanelHandler::SetPaintId(int id) const {
    // An unknown id gets kNoTab, whose `hasColors` is false, so Tab's null is not dereferenced.
    return At(kTabs, id, kNoTab).hasColors ? Tab(id)->curColorId : 0;
}

void CustomizePanelHandler::CustomizeCamera() {
    if (auto* orbit = MenuCameraControll::ins()) orbit->SetOffset(DH::ins()->GetCustomizeCamera(curMainButtonId));
}

bool CustomizePanelHandler::VideoStatus() { return AdiveryHandler::VideoStatus(); }

} // namespace ruvo
