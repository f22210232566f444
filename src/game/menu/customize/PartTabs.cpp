/*
 * Binds the tabs for seven car parts to their records, prices and display calls. Each constructor
 * hands ItemTab a rule set naming the part's slot in the car's record, and ItemTab then drives the
 * overrides. Preview changes only what the menu shows, while Commit and CommitCards hand the
 * choice to DH for saving. All of them read `curItemId` and `curColorId`, so both must hold the
 * viewed choice before a call.
 */
#include "game/menu/customize/PartTabs.h"

#include "engine/render/Material.h"
#include "game/menu/CarList.h"
#include "game/menu/customize/ColorHandler.h"

namespace ruvo {

PaternHandler::PaternHandler()
    : ItemTab({&PD_Cars::paterns, &GameData::GetPaternPrice, &Economy::cardPrice_Pattern, &DH::CarPaternColor}) {}

void PaternHandler::Preview() {
    // When LayerShows says no, a null texture goes in place of the pattern. `curItemId` starts at
    // -1, hence the lookup through At instead of a plain index.
    ColorHandler::ins()->SetPatern(LayerShows() ? At(paterns, curItemId) : nullptr);
    ColorHandler::ins()->SetPaternColor(curColorId);
}

void PaternHandler::Commit(DH& dh, bool con, int coins) { dh.CarPatern(curItemId, curColorId, con, coins); }

void PaternHandler::CommitCards(DH& dh, int type, int rarity, int amount) {
    // The fixed `true` switches the pattern on, because CommitCards has no `con` to pass: paying
    // with cards implies wearing the item.
    dh.CarPatern(curItemId, curColorId, true, type, rarity, amount);
}

// Both price members are null because a decal has no price in coins or cards. CommitCards
// therefore stays the empty one of ItemTab, and ReqVideo's Submit reaches Commit with 0 coins.
DecalHandler::DecalHandler() : ItemTab({&PD_Cars::decals, nullptr, nullptr, &DH::CarDecalColor}) {}

void DecalHandler::Preview() {
    ColorHandler::ins()->SetDecal(LayerShows() ? At(paterns, curItemId) : nullptr);
    ColorHandler::ins()->SetDecalColor(curColorId);
}

void DecalHandler::Commit(DH& dh, bool con, int coins) { dh.CarDecal(curItemId, curColorId, con, coins); }

RingColor::RingColor()
    : ItemTab({&PD_Cars::rings, &GameData::GetRingPrice, &Economy::cardPrice_Ring, &DH::CarRingColor}) {}

void RingColor::Preview() {
    CarList::ins()->SetRings(curItemId);
    mat->SetColor("_Color", DH::CommonColors_HDR(curColorId));
}

// `con` is unnamed because rims cannot be switched off; the same holds for brakes, interior and
// steering wheel.
void RingColor::Commit(DH& dh, bool, int coins) { dh.CarRing(curItemId, curColorId, coins); }

void RingColor::CommitCards(DH& dh, int type, int rarity, int amount) {
    dh.CarRing(curItemId, curColorId, type, rarity, amount);
}

BrakeColor::BrakeColor()
    : ItemTab({&PD_Cars::brakes, &GameData::GetBrakePrice, &Economy::cardPrice_Brake, &DH::CarBrakeColor}) {}

void BrakeColor::Preview() {
    CarList::ins()->SetBrake(curItemId);
    mat->SetColor("_Color", DH::CommonColors_HDR(curColorId));
}

void BrakeColor::Commit(DH& dh, bool, int coins) { dh.CarBrake(curItemId, curColorId, coins); }

void BrakeColor::CommitCards(DH& dh, int type, int rarity, int amount) {
    dh.CarBrake(curItemId, curColorId, type, rarity, amount);
}

SpoilerHandler::SpoilerHandler()
    : ItemTab({&PD_Cars::spoilers, &GameData::GetSpoilerPrice, &Economy::cardPrice_spoiler, &DH::CarSpoilerColor}) {}

void SpoilerHandler::Preview() {
    CarList::ins()->SetSpoilerColor(curItemId, curColorId);
    CarList::ins()->SetSpoiler(curItemId);
}

void SpoilerHandler::Commit(DH& dh, bool con, int coins) { dh.CarSpoiler(curItemId, curColorId, con, coins); }

void SpoilerHandler::CommitCards(DH& dh, int type, int rarity, int amount) {
    // As with the pattern, a card purchase passes `true`, so the spoiler is fitted.
    dh.CarSpoiler(curItemId, curColorId, true, type, rarity, amount);
}

// The null last member means that there is no colour to save on its own. `curColorId` is still
// passed on, since the preview and save calls take one.
InteriorHandler::InteriorHandler()
    : ItemTab({&PD_Cars::interior, &GameData::GetInteriorPrice, &Economy::cardPrice_interior, nullptr}) {}

void InteriorHandler::Preview() { CarList::ins()->SetInterior(curItemId, curColorId); }

void InteriorHandler::Commit(DH& dh, bool, int coins) { dh.CarInterior(curItemId, curColorId, coins); }

void InteriorHandler::CommitCards(DH& dh, int type, int rarity, int amount) {
    dh.CarInterior(curItemId, curColorId, type, rarity, amount);
}

C_SteerignHandler::C_SteerignHandler()
    : ItemTab({&PD_Cars::steeringWheel, &GameData::GetSteeringWheelPrice, &Economy::cardPrice_steeringWheel, nullptr}) {
}

void C_SteerignHandler::Preview() { CarList::ins()->SetSteeringWheel(curItemId, curColorId); }

void C_SteerignHandler::Commit(DH& dh, bool, int coins) { dh.CarSteering(curItemId, curColorId, coins); }

void C_SteerignHandler::CommitCards(DH& dh, int type, int rarity, int amount) {
    dh.CarSteering(curItemId, curColorId, type, rarity, amount);
}

} // namespace ruvo
