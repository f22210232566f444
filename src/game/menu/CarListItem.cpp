/*
 * Translates requests for one carousel button into changes on its car's model, reached through
 * `details`. Rims, brakes and spoilers are lists of which one entry is shown, while colours, plate
 * and interior are handed on to `details`. Brakes, spoiler and police light first look up the
 * saved state in DH, so the same call can give a different picture once that state changes. A tap
 * goes the other way, to CarList, which does the viewing.
 */
#include "game/menu/CarListItem.h"

#include "game/menu/CarList.h"
#include "game/menu/customize/Accessories.h"
#include "game/playerdata/DH.h"

namespace ruvo {

void CarListItem::Inite(int carId, bool isLock) {
    uniqId = carId;
    Lock(isLock);
}

void CarListItem::ViewItem() const {
    if (auto* garage = CarList::ins()) garage->SelectItem(uniqId);
}

void CarListItem::SetRing(int item) {
    if (!details) return;
    for (const ObjectList* wheel : details->Rings()) ShowOnly(*wheel, item);
}

void CarListItem::SetBrake(int item) {
    if (!details) return;
    for (const ObjectList* wheel : details->Brakes()) ShowOnly(*wheel, DH::ins()->GetBoughtCar(uniqId) ? item : 0);
}

void CarListItem::SetSpoiler(int item) {
    if (!details) return;
    const PD_Cars_Data& slot = DH::ins()->Car(uniqId).spoilers;
    // The switch `con` holds back only the saved spoiler. With spoiler 2 saved and switched off,
    // item 2 gives way to `baseSpoiler`, or to -1 on a car without one, while item 3 is shown as a
    // preview.
    const bool fitted = InRange(details->spoilers, item) && (slot.con || item != slot.selected);
    ShowOnly(details->spoilers, fitted ? item : details->haveSpoiler ? details->baseSpoiler : -1);
}

void CarListItem::SetSpoilerColor(int spoilerId, int colorId) {
    if (!details) return;
    details->SetSpoilerColor(spoilerId, colorId);
    // The factory spoiler may be standing in for the chosen one, so it takes the colour as well.
    if (details->haveSpoiler) details->SetSpoilerColor(details->baseSpoiler, colorId);
}

void CarListItem::SetPoliceLight() {
    if (!details) return;
    const PD_Cars_Data& slot = DH::ins()->Car(uniqId).policeLight;
    const bool beingTried = Accessories::ins() && Accessories::ins()->accId == Accessories::kPoliceLight;
    // An unowned car shows no light in either case. On an owned one the switch counts once
    // `selected` is 1; until then the light is lit only while the accessories screen has it open.
    details->SetPoliceLight(DH::ins()->GetBoughtCar(uniqId) && (slot.selected == 1 ? slot.con : beingTried));
}

void CarListItem::SetCarsLightColor(int colorId) {
    if (details) details->SetCarLightColor(colorId);
}

void CarListItem::SetCarLightActive(bool on) {
    if (details) details->SetCarLightActive(on);
}

void CarListItem::SetCarsPlate(const std::string& text) {
    if (details) details->SetCarPlate(text);
}

void CarListItem::SetInterior(int item, int colorId) {
    if (details) details->SetInterior(item, colorId, false);
}

void CarListItem::SetSteeringWheel(int item, int colorId) {
    if (details) details->SetSteeringWheel(item, colorId, false);
}

void CarListItem::SetFlyActive(bool on) {
    if (details) details->SetFlyActive(on);
}

} // namespace ruvo
