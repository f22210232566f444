/*
 * Switches the menu between panels and keeps the camera, headers, stats and hints in step with the
 * switch. `Do` is the one way in: it records the new and the previous id, and its helpers then
 * choose by that pair what to play or move. `BackButton` decides whether the player may leave, and
 * `GoBack` turns the single remembered id into a target and calls `Do` again. An animation or
 * camera glide therefore often depends on where the player came from, not only on the panel that
 * opens.
 */
#include "game/menu/PanelsHandler.h"

#include "engine/ui/Animator.h"
#include "game/menu/CarList.h"
#include "game/menu/MenuCamera.h"
#include "game/menu/MenuCameraControll.h"
#include "game/menu/QuitGame.h"
#include "game/menu/RIH.h"
#include "game/menu/StarUp.h"
#include "game/menu/StatsHandler.h"
#include "game/menu/TuningHadler.h"
#include "game/menu/TutorialHandler.h"
#include "game/menu/UnlockMsgHandler.h"
#include "game/menu/customize/CustomizePanelHandler.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/SettingsHandler.h"
#include "game/store/AdiveryHandler.h"
#include "game/store/ShopPanelHandler.h"

namespace ruvo {
namespace {

using namespace MenuPanel;

// The headers, and the states of a header.
constexpr int kWholeHeader = 0, kFreeViewHeader = 2;
constexpr std::string_view kOut = "1", kIn = "2";

bool OneOf(int id, std::initializer_list<int> ids) {
    for (const int candidate : ids) {
        if (candidate == id) return true;
    }
    return false;
}

void LayOutStats(std::string_view state) {
    if (auto* stats = StatsHandler::ins()) stats->OpenPanel(state);
}

/// A loaded account has finished the tutorial whatever it owns, and must not be trapped.
bool MustBuyFirstCar() {
    // Without player data nothing is enforced, so the back action stays free.
    const DH* dh = DH::ins();
    return dh && !dh->BoughtFirstCar() && !dh->DoneTutorial();
}

} // namespace

void PanelsHandler::OnStart() {
    // With -1 as the current id, `Do` cannot drop the first panel as a repeat. The -1 then moves
    // on to `lastId`, which matches no panel, so the header is played in and no glide starts.
    curId = -1;
    Do(Main);
}

void PanelsHandler::Do(int id) {
    const bool shopIsShut = TutorialHandler::Get(TutorialStep::kTour) || TutorialHandler::Get(TutorialStep::kNickname);
    // A refused id leaves both ids and the screen untouched. The settings open from the main panel
    // only, which `GoBack` has to allow for.
    if (!InRange(panel, id) || id == curId || (id == Shop && shopIsShut) || (id == Settings && curId != Main)) return;
    // This must come before the helpers below, since they read both ids.
    lastId = std::exchange(curId, id);

    DestroyBanner();
    ShowPanel();
    PlayEntries();
    MoveCamera();
    SwapLeftHeader();
    if (auto* stats = StatsHandler::ins()) stats->ResetData();
    PreparePanel();
}

void PanelsHandler::ShowPanel() {
    for (int id = 0; id < MenuPanel::Count; ++id) {
        if (id == Shop) {
            if (auto* shop = ShopPanelHandler::ins()) shop->Active(id == curId);
        } else if (id == Settings) {
            if (auto* settings = SettingsHandler::ins()) settings->Active(id == curId);
        } else {
            SetShown(panel[id].Get(), id == curId);
        }
    }
}

void PanelsHandler::PlayEntries() {
    switch (curId) {
    case Main: return ShopAnimHandler(menuButtonsAnim);
    // The buttons start at once, while the car icons wait out `StartDelay` first. The two lists
    // run side by side.
    case Garage: ShopAnimHandler(garageCustomizeAnim); return ShopAnimHandler(garageCarIconAnim, ShopDelay2);
    case Modes: return LayersAnimHandler(CommonlayersAnim);
    case Shop:
        if (auto* shop = ShopPanelHandler::ins()) shop->LayerAnim();
        return;
    case Settings:
        if (auto* settings = SettingsHandler::ins()) LayersAnimHandler(settings->layerAnim);
        return;
    case Customize: return ShopAnimHandler(customizeLayerAnim);
    case Tuning: return ShopAnimHandler(tuningLayerAnim);
    case Inventory: return LayersAnimHandler(inventoryLayerAnim);
    }
}

// These are the glides on the way in, plus garage to main. When that last one is a step back,
// `GoBack` has already asked for its own camera reset before this runs.
void PanelsHandler::MoveCamera() {
    if (!cam) return;
    if (lastId == Main && curId == Garage) cam->IniteTransform(CameraPose::Main, CameraPose::Garage);
    if (lastId == Garage && OneOf(curId, {Main, Tuning})) cam->IniteTransform(CameraPose::Garage, CameraPose::Main);
    // The workshop opens on its first tab from the garage, so the first tab's pose fits.
    if (lastId == Garage && curId == Customize) cam->IniteTransform(CameraPose::Garage, CameraPose::FirstTab);
}

void PanelsHandler::SwapLeftHeader() {
    const bool toCard = curId == Main;
    // The back button is played in only where it is not already in sight: the garage skips it when
    // entered from the modes or a workshop. Panels that match neither case leave the left header
    // as it is.
    const bool toBackButton =
        (curId == Garage && !OneOf(lastId, {Modes, Customize, Tuning})) || (curId == Modes && lastId != Garage);
    if (auto* orbit = MenuCameraControll::ins(); orbit && toCard) orbit->SetDistance(0);
    if (!toCard && !toBackButton) return;
    PlayState(At(leftHeaderAnim, 0), toCard ? kIn : kOut);
    PlayState(At(leftHeaderAnim, 1), toCard ? kOut : kIn);
}

void PanelsHandler::ChangeHeader(std::string_view state) {
    PlayState(At(headers, kWholeHeader), state);
    // The resource bar comes in whichever way the header goes, so it stays in sight in the shop
    // and the settings, where the header leaves.
    if (auto* bar = RIH::ins()) bar->Anim(kIn, false);
}

void PanelsHandler::PreparePanel() {
    auto* tutorial = TutorialHandler::ins();
    switch (curId) {
    case Main:
        LayOutStats("1");
        // The garage and the modes keep the header in sight, so playing it in again would repeat
        // its entry. The shop, the free view and the settings send it away, and at the start it
        // has not come in yet.
        if (!OneOf(lastId, {Garage, Modes})) ChangeHeader(kIn);
        if (tutorial) tutorial->Handler_Season();
        return;
    case Garage:
        LayOutStats("1");
        if (!OneOf(lastId, {Main, Modes, Customize, Tuning})) ChangeHeader(kIn);
        if (auto* cars = CarList::ins(); cars && DH::ins()->BoughtFirstCar() && lastId != Shop) cars->ToCurrentCar();
        return;
    case Modes:
        if (!OneOf(lastId, {Main, Garage})) ChangeHeader(kIn);
        if (auto* locks = UnlockMsgHandler::ins()) locks->TutorialHandler();
        return;
    case Shop:
        ChangeHeader(kOut);
        if (tutorial && !CF::GetSave(Hint::Shop)) tutorial->Handler_Shop();
        return;
    case FreeView:
        PlayState(At(headers, kWholeHeader), kOut);
        PlayState(At(headers, kFreeViewHeader), kIn);
        // The free view is the one panel that also sends the resource bar away; `ChangeHeader`
        // brings it back on the next panel that calls it.
        if (auto* bar = RIH::ins()) bar->Anim(kOut, true);
        onView = true;
        return LayOutStats("2");
    case Settings:
        ChangeHeader(kOut);
        if (auto* settings = SettingsHandler::ins()) {
            settings->ChangePanel();
            settings->ChangeTab();
        }
        if (tutorial && !CF::GetSave(Hint::Settings)) tutorial->Handler_Settings();
        return;
    case Customize:
    case Tuning: return PrepareWorkshop();
    }
}

/// From the garage the two workshops open on their first tab, and from anywhere else where they were.
void PanelsHandler::PrepareWorkshop() {
    const bool fromGarage = lastId == Garage;
    const auto resetTabs = [fromGarage](auto* workshop) {
        if (workshop) fromGarage ? workshop->ResetMainButtons(0) : workshop->ResetMainButtons();
    };
    if (curId == Customize) {
        // An enabled animator would go on moving the camera within the rig while the tabs set
        // their own poses.
        if (cam && cam->anim) cam->anim->SetEnabled(false);
        LayOutStats("4");
        resetTabs(CustomizePanelHandler::ins());
    } else {
        // The call without a name puts the stats into their tuning layout. They stay in it until a
        // later call by name, other than "4", ends it.
        if (auto* stats = StatsHandler::ins()) stats->OpenPanel();
        resetTabs(TuningHadler::ins());
        if (auto* stars = StarUp::ins(); stars && CarList::ins()) stars->Initialize(CarList::ins()->curBtn);
    }
    if (!fromGarage) ChangeHeader(kIn);
}

void PanelsHandler::BackButton() {
    // While the first car is still to be bought or the nickname step is on, back works only if the
    // garage was the previous panel. The check further down narrows the first case again.
    if ((MustBuyFirstCar() || TutorialHandler::Get(TutorialStep::kNickname)) && lastId != Garage) return;
    // This has to run while the customisation is still the current panel, before `GoBack` changes
    // the ids.
    if (auto* workshop = CustomizePanelHandler::ins(); workshop && curId == Customize) workshop->ResetSomeStuff();
    if (curId == Main) {
        if (auto* quit = QuitGame::ins()) quit->QuitPanel(true);
        return;
    }
    // A player without a first car may still leave the free view, or they would be stuck in it;
    // the garage and the other panels hold them.
    if (curId != FreeView && MustBuyFirstCar()) return;
    // Leaving the garage or the modes is the moment at which the menu saves.
    if (DH* dh = DH::ins(); dh && OneOf(curId, {Garage, Modes})) dh->Save();
    GoBack();
}

/// There is one step of history only, so the step back is bent wherever it would lead deeper or in a circle.
void PanelsHandler::GoBack() {
    // The shop and the free view are never returned to. Take main, modes, shop, back: the modes
    // are open with the shop as `lastId`, and a second back would reopen the shop. Here it becomes
    // the main panel, or the garage for a workshop.
    if (OneOf(lastId, {Shop, FreeView})) {
        if (auto* stats = StatsHandler::ins(); stats && curId == Tuning) stats->ResetData();
        lastId = OneOf(curId, {Customize, Tuning}) ? Garage : Main;
    }
    int target = lastId;
    switch (lastId) {
    case Main:
        // The modes, the shop and the inventory do not move the camera when opened from the main
        // panel, so there is nothing to undo.
        if (!OneOf(curId, {Modes, Shop, Inventory})) ResetCamera(CameraPose::Main);
        break;
    case Garage:
        if (!OneOf(curId, {Modes, Shop})) ResetCamera(CameraPose::Garage);
        break;
    case Modes:
    case Customize:
    case Tuning:
        // A garage entered from one of these three leads on to the main panel; going back to
        // `lastId` would let the player circle between the two.
        if (curId == Garage) target = Main;
        // Tuning is viewed from the main pose, as in `MoveCamera`, so returning to it needs the
        // same pose as the main panel.
        if (curId == Garage || lastId == Tuning) {
            ResetCamera(CameraPose::Main);
        } else if (auto* workshop = CustomizePanelHandler::ins(); workshop && lastId == Customize) {
            // The tab that was open gets its own pose back: tab 2 gives 4 + 2 = 6.
            ResetCamera(CameraPose::FirstTab + workshop->curMainButtonId);
        }
        break;
    case Settings:
        // `Do` would refuse the settings here, because the shop is not the main panel, and back
        // would do nothing.
        if (curId == Shop) target = Main;
        break;
    case Inventory: target = Main; break;
    }
    Do(target);
}

void PanelsHandler::ResetCamera(int pose) {
    if (cam) cam->ResetCam(pose, true);
}

void PanelsHandler::ReqBanner() { AdiveryHandler::Banner_Show(); }
void PanelsHandler::DestroyBanner() { AdiveryHandler::Banner_Hide(); }

void PanelsHandler::LayersAnimHandler(const AnimatorList& animators) { CF::LayersAnimHandler(animators); }

void PanelsHandler::ShopAnimHandler(const AnimatorList& animators) {
    StartRoutine(PlayInTurn(animators, 0, ShopDelay));
}

void PanelsHandler::ShopAnimHandler(const AnimatorList& animators, float wait) {
    StartRoutine(PlayInTurn(animators, StartDelay, wait));
}

// The list is copied into the coroutine, which outlives the call that started it. The wait comes
// before each item, the first included: with no start delay and 0.1 s between, items play at 0.1,
// 0.2 and 0.3 s; with `StartDelay` and 0.03 s, at 0.53 and 0.56 s.
Routine PanelsHandler::PlayInTurn(AnimatorList animators, float first, float between) {
    if (first > 0) co_await RealSeconds(first);
    for (const Ref<Animator>& animator : animators) {
        co_await RealSeconds(between);
        PlayState(animator, "1");
    }
}

} // namespace ruvo
