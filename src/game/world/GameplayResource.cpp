/*
 * Pays out coins or gems when the player's car touches an item, and picks at the start which items
 * are there to be found.
 */
#include "game/world/GameplayResource.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/SFXHandler.h"

namespace ruvo {

void GameplayResource_Item::OnTriggerEnter(Collider& other) {
    DH* data = DH::ins();
    // A collected item is inactive, so a further contact that still arrives adds nothing.
    if (other.Tag() != Tags::kCurrentCar || !data || !Owner().ActiveSelf()) return;
    const GameData& content = data->gameData;
    if (type == GameplayResourceType::coin) {
        data->AddCoin(content.check, content.gameplayeResource[0]);
    } else {
        data->AddGem(content.check, content.gameplayeResource[1]);
    }
    SFXHandler::Buttons(Sfx::kPickUp);
    Owner().SetActive(false);
}

void GameplayResource::OnStart() {
    constexpr int kShownPercent = 30;
    // A draw of 30 shows the item, 31 hides it.
    for (GameplayResource_Item* item : items) SetShown(item, Random().Int(0, 100) <= kShownPercent);
}

} // namespace ruvo
