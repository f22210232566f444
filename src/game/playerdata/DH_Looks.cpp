/*
 * Answers questions about a car's saved looks and the shared colours. Car ids are resolved by
 * CarIndex, so Car can index the list directly.
 */
#include "engine/core/Lists.h"
#include "game/playerdata/DH.h"

namespace ruvo {

const PD_Cars& DH::Car(int id) const { return playerData.cars[CarIndex(id)]; }

PD_Cars& DH::Car(int id) { return playerData.cars[CarIndex(id)]; }

// kSelectedCar stands for the current car. Other ids are clamped, so one past the end yields the
// last car.
int DH::CarIndex(int id) const { return Clamp(id == kSelectedCar ? playerData.curCar : id, 0, kCarCount - 1); }

std::array<int, 2> DH::GetCarAcc(int id) const { return {Car(id).backFire.selected, Car(id).policeLight.selected}; }

std::array<bool, 2> DH::GetCarAccCon(int id) const { return {Car(id).backFire.con, Car(id).policeLight.con}; }

bool DH::SuspensionChecker(int id, double front, double rear, double c_f, double c_r) const {
    const PD_Suspension& saved = Car(id).suspension;
    // Compares exactly, so a value that differs only by rounding counts as changed.
    return saved.front == front && saved.rear == rear && saved.camber_front == c_f && saved.camber_rear == c_r;
}

Color DH::GetColor(int id) const { return At(gameData.color, id, kWhite); }

Color DH::GetColor_HD(int id) const { return At(gameData.color_HDR, id, kWhite); }

Color DH::CommonColors(int id) { return ins() ? ins()->GetColor(id) : kWhite; }

Color DH::CommonColors_HDR(int id) { return ins() ? ins()->GetColor_HD(id) : kWhite; }

} // namespace ruvo
