/*
 * Sells the fly kit through EquipmentTab and keeps the car in flight while its tab is open. The
 * kit's state is read from the data holder each time, so the offer ends once a commit has set it.
 */
#include "game/menu/customize/FlyHandler.h"

#include "engine/ui/Animator.h"
#include "game/menu/CarList.h"
#include "game/playerdata/DH.h"
#include "game/store/Cards.h"

namespace ruvo {

FlyHandler::FlyHandler() : EquipmentTab(kFlyCard, &Economy::cardPrice_fly) {}

void FlyHandler::Do(int /*id*/) {
    // Each reset of the tabs comes through here, so the same test starts the flight on opening the
    // tab and lands the car on leaving it.
    const bool flying = IsActiveTab(LookTab::FlyKit);
    flying ? CarList::ins()->CarToFly() : CarList::ins()->FlyToCar();
    PlayState(anim, flying ? "1" : "0");
    ButtonsHandler();
}

bool FlyHandler::ForSale() const { return !DH::ins()->GetFly(); }

int FlyHandler::GemPrice() const { return DH::ins()->gameData.flyCost; }

void FlyHandler::Commit(int gems) { DH::ins()->Fly(true, gems); }

void FlyHandler::CommitCards(int type, int rarity, int amount) { DH::ins()->Fly_Card(true, 0, type, rarity, amount); }

} // namespace ruvo
