/*
 * Shows how far a car's cards reach towards its next star and spends them on request. `Initialize`
 * must come first, as `Upgrade` uses the id and price it stored.
 */
#include "game/menu/StarUp.h"

#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/playerdata/DH.h"
#include "game/store/Cards.h"
#include "game/store/Inventory_Item.h"
#include "game/store/Shop_CarBoxHandler.h"

namespace ruvo {

void StarUp::Initialize(int i) {
    const DH& dh = *DH::ins();
    if (!InRange(dh.playerData.cars, i)) return;
    id = i;
    starPercent = dh.Car(id).starPercent;
    card = dh.CardAmount(kCarCard, id);
    // At the highest star there is no next price, so the clamp keeps the index on the last one.
    card_max = dh.gameData.car_cards[id].price[Clamp(starPercent, 0, kMaxStars - 1)];
    if (auto* cards = Shop_CarBoxHandler::ins(); cards && item) cards->Dress(*item, id, card);

    const bool full = starPercent >= kMaxStars;
    // Comparing first also keeps a price of 0 out of the division.
    fill->SetFill(full || card >= card_max ? 1 : static_cast<float>(card) / static_cast<float>(card_max));
    fill_txt->text = full ? "MAX" : Format("{}/{}", card, card_max);
    upgrade_btn->interactable = !full && card >= card_max;
}

void StarUp::Upgrade() {
    DH& dh = *DH::ins();
    if (starPercent < kMaxStars && dh.CardsChecker(kCarCard, id, card_max)) dh.Stars_Upgrade(kCarCard, id, card_max);
}

} // namespace ruvo
