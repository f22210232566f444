// The one door through which the customisation tabs change the car on the stand.

#include "game/menu/CarList.h"
#include "game/menu/CarListItem.h"
#include "game/vehicle/Kovra_CarControllerV3.h"

namespace ruvo {

// The setters from here to the steering wheel go to the viewed car's button, which ignores them
// while it has no model. They need no check here for that reason.
void CarList::SetRings(int id) { Viewed().SetRing(id); }
void CarList::SetBrake(int id) { Viewed().SetBrake(id); }
void CarList::SetSpoiler(int id) { Viewed().SetSpoiler(id); }
void CarList::SetSpoilerColor(int spoilerId, int colorId) { Viewed().SetSpoilerColor(spoilerId, colorId); }
void CarList::SetPoliceLight() { Viewed().SetPoliceLight(); }
void CarList::SetCarsLightColor(int id) { Viewed().SetCarsLightColor(id); }
void CarList::SetCarLightActive(bool con) { Viewed().SetCarLightActive(con); }
void CarList::SetCarPlate(const std::string& t) { Viewed().SetCarsPlate(t); }
void CarList::SetInterior(int id, int colorId) { Viewed().SetInterior(id, colorId); }
void CarList::SetSteeringWheel(int id, int colorId) { Viewed().SetSteeringWheel(id, colorId); }

// Suspension and camber belong to the car's controller, not to its button. Without a controller
// the call does nothing.
void CarList::SetSuspension_FrontWheel(float v) {
    if (auto* car = GetCurrentCarScript()) car->SetSuspension_FrontWheel(v);
}

void CarList::SetSuspension_ReartWheel(float v) {
    if (auto* car = GetCurrentCarScript()) car->SetSuspension_ReartWheel(v);
}

void CarList::SetSuspension_CamberFront(float v) {
    if (auto* car = GetCurrentCarScript()) car->SetSuspension_CamberFront(v);
}

void CarList::SetSuspension_CamberRear(float v) {
    if (auto* car = GetCurrentCarScript()) car->SetSuspension_CamberRear(v);
}

// The change has two halves, the controller's and the visible parts'. The parts are switched even
// when there is no controller, and `FlyToCar` has to undo both.
void CarList::CarToFly() {
    if (auto* car = GetCurrentCarScript()) car->CarToFly_Menu();
    Viewed().SetFlyActive(true);
}

void CarList::FlyToCar() {
    if (auto* car = GetCurrentCarScript()) car->FlyToCar_Menu();
    Viewed().SetFlyActive(false);
}

} // namespace ruvo
