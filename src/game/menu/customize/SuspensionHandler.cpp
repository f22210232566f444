/*
 * Keeps four sliders, the car on show and the buy buttons in step. ResetCar loads a car's saved
 * values, each slider handler passes its own value to CarList, and the commits send all four
 * values to DH together.
 */
#include "game/menu/customize/SuspensionHandler.h"

#include "engine/ui/Slider.h"
#include "game/menu/CarList.h"
#include "game/playerdata/DH.h"
#include "game/store/Cards.h"

namespace ruvo {

SuspensionHandler::SuspensionHandler() : EquipmentTab(kSuspensionCard, &Economy::cardPrice_suspension) {}

void SuspensionHandler::ResetCar(int id) {
    // Set before the sliders, because ForSale compares their values with this car's record.
    carId = id;
    const PD_Suspension saved = DH::ins()->GetCarSuspension(id);
    frontWheel->SetValue(static_cast<float>(saved.front));
    camberFront->SetValue(static_cast<float>(saved.camber_front));
    rearWheel->SetValue(static_cast<float>(saved.rear));
    camberRear->SetValue(static_cast<float>(saved.camber_rear));
    // Refreshes the buttons for the new car even if no slider had to move.
    ButtonsHandler();
}

void SuspensionHandler::FrontWheel_OnChangeValue() {
    CarList::ins()->SetSuspension_FrontWheel(frontWheel->Value());
    ButtonsHandler();
}

void SuspensionHandler::RearWheel_OnChangeValue() {
    CarList::ins()->SetSuspension_ReartWheel(rearWheel->Value());
    ButtonsHandler();
}

void SuspensionHandler::CamberFornt_OnChangeValue() {
    CarList::ins()->SetSuspension_CamberFront(camberFront->Value());
    ButtonsHandler();
}

void SuspensionHandler::CamberRear_OnChangeValue() {
    CarList::ins()->SetSuspension_CamberRear(camberRear->Value());
    ButtonsHandler();
}

float SuspensionHandler::GetCurrentSuspension() {
    // Reads the saved record and not the sliders, so a height that is only being previewed does
    // not count.
    const PD_Suspension& saved = DH::ins()->GetCarSuspension();
    return static_cast<float>(Max(saved.front, saved.rear));
}

PD_Suspension SuspensionHandler::Chosen() const {
    // The values are matched by position: both heights first, then both cambers, front before
    // rear.
    return {frontWheel->Value(), rearWheel->Value(), camberFront->Value(), camberRear->Value()};
}

bool SuspensionHandler::ForSale() const {
    const PD_Suspension chosen = Chosen();
    return !DH::ins()->SuspensionChecker(carId, chosen.front, chosen.rear, chosen.camber_front, chosen.camber_rear);
}

int SuspensionHandler::GemPrice() const { return DH::ins()->gameData.suspensionCost; }

void SuspensionHandler::Commit(int gems) { DH::ins()->SetCarSuspension(Chosen(), gems); }

void SuspensionHandler::CommitCards(int type, int rarity, int amount) {
    DH::ins()->SetCarSuspension_Card(Chosen(), type, rarity, amount);
}

} // namespace ruvo
