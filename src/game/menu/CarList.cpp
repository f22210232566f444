// The carousel, and the view of one car.

#include "game/menu/CarList.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "game/menu/CarListItem.h"
#include "game/menu/MenuCameraControll.h"
#include "game/menu/PanelsHandler.h"
#include "game/menu/StatsHandler.h"
#include "game/menu/customize/ColorHandler.h"
#include "game/menu/customize/CustomizePanelHandler.h"
#include "game/playerdata/DH.h"
#include "game/store/CafePayment.h"
#include "game/vehicle/Kovra_CarControllerV3.h"

namespace ruvo {
namespace {

constexpr float kSnapRate = 10; // per second
// The centred button comes to 1.4 and is cut to 1.2; half a step away it is 0.9, and a whole step
// away 0.4, raised to 0.8.
constexpr float kSmallestButton = 0.8f, kLargestButton = 1.2f, kScaleAtCentre = 1.4f;
constexpr Vec3 kDropPoint{0, 0.05f, 0};

/// What the stand shows to a player who has no car yet.
int StarterCar() { return CafePayment::IsIran() ? 1 : 4; }

} // namespace

// Has to run before CleanUpList, which leaves hidden buttons out of the row.
void CarList::InitializeIraniCars() {
    if (!CafePayment::IsGooglePlay()) return;
    for (CarListItem* button : btns) {
        button->canPlay = !button->iraniCar;
        SetShown(button, button->canPlay);
    }
}

// An id outside the list counts as playable.
bool CarList::CanPlay(int id) const { return !InRange(btns, id) || btns[id]->canPlay; }

// Rebuilds the row from the buttons that are switched on. A car then has two numbers: uniqId, its
// index in btns, and id, its position in the row. With three cars and the middle one hidden, the
// last has uniqId 2 but id 1.
void CarList::CleanUpList() {
    btnList.clear();
    for (int id = 0; id < Count(btns); ++id) {
        btns[id]->uniqId = id;
        if (btns[id]->Owner().ActiveSelf()) btnList.push_back(btns[id]);
    }
    // Gives out the positions that Present reads through ViewDrivenCar below.
    LineUpButtons();
    // The records may be another account's, so the model is put up afresh.
    SetShown(std::exchange(onStand_, nullptr), false);
    ViewDrivenCar();
    // Jumps straight to the car, where OnFrame would glide.
    panel->SetScroll(static_cast<float>(minBtnNum * btnDistance));
}

/// The strip is longer than its window by the row's length, so that each button can come to the centre.
void CarList::LineUpButtons() {
    // With three buttons 200 apart the length is 400 and they sit at -200, 0 and 200. Max keeps an
    // empty row from getting a negative length.
    const float length = static_cast<float>(Max(Count(btnList) - 1, 0) * btnDistance);
    panel->content->place.size.x = length;
    for (int position = 0; position < Count(btnList); ++position) {
        btnList[position]->Inite(position);
        ui::RectOf(*btnList[position]).place.position.x = static_cast<float>(position * btnDistance) - length / 2;
    }
}

void CarList::SynceWithPayment(int /*id*/) {
    // An empty row has nothing to view yet.
    if (!btnList.empty()) ViewDrivenCar();
}

void CarList::ViewDrivenCar() {
    const DH& dh = *DH::ins();
    const int driven = dh.playerData.curCar;
    // A stored car counts only if a first car was bought and its id is in the list.
    selectedItem = dh.BoughtFirstCar() && InRange(btns, driven) ? driven : StarterCar();
    Present(selectedItem);
}

void CarList::MarkOwnership() {
    carBought = 0;
    for (int id = 0; id < Count(btns); ++id) {
        const bool owned = DH::ins()->GetBoughtCar(id);
        btns[id]->Lock(!owned);
        btns[id]->Selected(owned && id == selectedItem);
        carBought += owned;
    }
    ui::SetText(carCountText, Format("{} / {}", carBought, Count(btnList)));
    ui::SetText(carCount2Text, Format("{}/{}", carBought, Count(btnList)));
}

void CarList::IniteStars() {
    for (int id = 0; id < Count(btns); ++id) btns[id]->IniteStars(DH::ins()->Car(id).starPercent);
}

void CarList::StarsHandler(int s) { Viewed().IniteStars(s); }

// Moves the strip and sizes its buttons. Once a car is chosen, minBtnNum is held and the strip
// glides to it; otherwise the button nearest the centre is taken anew each frame.
void CarList::OnFrame() {
    if (btnList.empty()) return;
    if (!isSelectTarget) FindNearest();
    if (!dragging) {
        // Closes a share of the remaining gap: at 60 frames a second about a sixth each time.
        panel->SetScroll(Lerp(panel->Scroll(), static_cast<float>(minBtnNum * btnDistance), kSnapRate * Time::Delta()));
    }
    if (!IsShown(panel)) return;
    const float centre = panel->Scroll() / btnDistance;
    for (const CarListItem* button : btnList) {
        const float away = std::abs(static_cast<float>(button->id) - centre);
        ui::RectOf(*button).scale = Clamp(kScaleAtCentre - away, kSmallestButton, kLargestButton);
    }
}

/// Of two that are as near, the later one.
void CarList::FindNearest() {
    // At 200 apart, a scroll of 300 gives 1.5 + 0.5, so button 2 is taken. The clamp covers a
    // strip pulled past either end.
    minBtnNum = Clamp(static_cast<int>(std::floor(panel->Scroll() / btnDistance + 0.5f)), 0, Count(btnList) - 1);
    curBtn = btnList[minBtnNum]->uniqId;
}

void CarList::StartDrag() {
    dragging = true;
    // Lets go of the chosen car, so that the nearest button follows the finger.
    isSelectTarget = false;
}

void CarList::StopDrag() {
    // A car chosen during the drag is kept; only without one does the nearest button decide.
    if (!isSelectTarget && !btnList.empty()) FindNearest();
    ViewCar(curBtn);
    dragging = false;
}

void CarList::ToSides(int v) {
    // Any value but 1 steps back. At the ends of the row there is no neighbour and nothing
    // happens.
    if (const CarListItem* neighbour = At(btnList, minBtnNum + (v == 1 ? 1 : -1))) SelectItem(neighbour->uniqId);
}

void CarList::ViewCar(int id) {
    if (!InRange(btns, id) || btnList.empty()) return;
    auto* panels = PanelsHandler::ins();
    // Coming out of the free view, the car already on show is presented again, whatever id was
    // asked for.
    const bool fromFreeView = panels && panels->onView && DH::ins()->BoughtFirstCar();
    Present(fromFreeView ? curBtn : id);
}

// Goes back from a car that was only looked at to the last owned one, and only in the garage.
void CarList::ResetCar() {
    const auto* panels = PanelsHandler::ins();
    if (panels && panels->curId == MenuPanel::Garage && !btnList.empty()) Present(selectedItem);
}

// The one path by which a car comes into view. curBtn must change first, since CheckBought asks
// about it. `id` has to be a valid index in btns.
void CarList::Present(int id) {
    if (auto* panels = PanelsHandler::ins()) panels->onView = false;
    if (cam) cam->SetDistance(At(camDistance, id));
    lastBtn = std::exchange(curBtn, id);
    isSelectTarget = true;
    // A hidden button has no place in the row, so the strip stays where it is.
    if (btns[id]->Owner().ActiveSelf()) minBtnNum = btns[id]->id;
    // Looking at an owned car makes it the driven one; any other is only shown, and selectedItem
    // stays.
    if (CheckBought()) {
        selectedItem = id;
        DH::ins()->CurrentCar(id);
    }

    MarkOwnership();
    ViewCarHandler(id);
    ShowOffer(id);
    if (auto* paint = ColorHandler::ins()) paint->SetCarAO(id);
    if (auto* workshop = CustomizePanelHandler::ins()) workshop->ResetCars(id);
    if (auto* stats = StatsHandler::ins()) stats->SetData();
}

void CarList::ViewCarHandler(int id) {
    CarListItem& button = *btns[id];
    // Models are made at their first viewing and kept with the button. ControllerOf below finds
    // nothing until this is done.
    if (!button.details) button.details = makeModel(id).Get<SetCarDetails>();
    Object& model = button.details->Owner();
    // The same model is not dropped onto the stand again.
    if (onStand_ == &model) return;

    SetShown(std::exchange(onStand_, model), false);
    Kovra_CarControllerV3& controller = *ControllerOf(id);
    controller.IniteStats();
    controller.id = id;
    controller.SetSuspension(DH::ins()->GetCarSuspension(id));
    // Placed before it is switched on, so that it does not appear at its old pose.
    model.SetLocalPose(kDropPoint, {});
    model.SetActive(true);
    onModelShown(id);
}

void CarList::SetCarAo() const {
    if (auto* paint = ColorHandler::ins()) paint->SetCarAO(selectedItem);
}

bool CarList::CheckBought() const { return DH::ins()->GetBoughtCar(curBtn); }

CarListItem& CarList::Viewed() const { return *btns[curBtn]; }

// Null for an unknown id and for a car whose model has not been made yet.
Kovra_CarControllerV3* CarList::ControllerOf(int id) const {
    const CarListItem* button = At(btns, id);
    return button && button->details ? button->details->Owner().Get<Kovra_CarControllerV3>() : nullptr;
}

} // namespace ruvo
