/*
 * Sells and switches the viewed car's back-fire and police light. Do makes an item the viewed one
 * and redraws the tab, and the methods that buy or switch store the change in DH and then call Do
 * again to show it.
 */
#include "game/menu/customize/Accessories.h"

#include "game/menu/CarList.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/SFXHandler.h"
#include "game/store/Cards.h"
#include "game/vehicle/FakeCarParticle.h"
#include "game/vehicle/Kovra_CarControllerV3.h"

namespace ruvo {

Accessories::Accessories() : EquipmentTab(kBackFireCard, &Economy::cardPrice_backfire) {}

void Accessories::Do(int id) {
    // Set first, because ForSale, GemPrice and IsOn answer for this item.
    accId = id;
    ButtonsHandler();
    ShowSwitch(IsOn());
    SelectHandler(id);
    CarList::ins()->SetPoliceLight();
}

bool Accessories::ForSale() const { return At(DH::ins()->GetCarAcc(), accId) != 1; }

bool Accessories::IsOn() const { return At(DH::ins()->GetCarAccCon(), accId); }

int Accessories::GemPrice() const {
    const GameData& content = DH::ins()->gameData;
    return accId == kBackFire ? content.BackFireCost : content.PoliceLightCost;
}

void Accessories::Commit(int gems) {
    DH::ins()->CarCustomizeAccessories(accId, true, gems);
    Do(accId);
}

void Accessories::CommitCards(int type, int rarity, int amount) {
    DH::ins()->CarCustomizeAccessories_Card(kBackFire, true, type, rarity, amount);
    Do(accId);
}

// A toggle: an item that is on is switched off, and one that is off is switched on, at a price of
// 0.
void Accessories::Deselect() { DeselectHandler(!IsOn()); }

void Accessories::DeselectHandler(bool con) {
    DH::ins()->CarCustomizeAccessories(accId, con, 0);
    Do(accId);
}

void Accessories::BlowParticle() {
    if (const auto* car = CarList::ins()->GetCurrentCarScript(); car && car->particle) car->particle->Blow(true);
    // The sound plays even when no car or particle is there to show the burst.
    SFXHandler::Buttons(CF::GetRandomValue(Sfx::kFirstBurst, Sfx::kLastBurst));
}

} // namespace ruvo
