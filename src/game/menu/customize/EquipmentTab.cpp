/*
 * Sells a piece of equipment for gems or legendary cards, while the derived tab supplies the
 * price, the commit and the test for what is still for sale. Both ways to pay check the means
 * first, then commit, then refresh the buttons. The refresh comes last because ForSale must see
 * the new record.
 */
#include "game/menu/customize/EquipmentTab.h"

#include "engine/ui/Text.h"
#include "game/playerdata/DH.h"
#include "game/store/Cards.h"

namespace ruvo {

std::array<int, 2> EquipmentTab::GetCurrentCard() const { return {cardType_, kLegendaryCard}; }

void EquipmentTab::ButtonsHandler() {
    const DH& dh = *DH::ins();
    Offer(ForSale());
    ui::SetText(purchaseTxt, dh.CC());
    ui::SetText(cardPriceTxt, std::to_string(dh.gameData.*cardPrice_));
    CardIconHandler(cardType_, kLegendaryCard, dh.CardAmount(cardType_, kLegendaryCard));
}

void EquipmentTab::Purchase() {
    if (DH::ins()->Gem_BudgetChecker(GemPrice(), false)) Submit(GemPrice());
}

void EquipmentTab::Purchase_Card() {
    const int amount = DH::ins()->gameData.*cardPrice_;
    if (DH::ins()->CardsChecker(cardType_, kLegendaryCard, amount)) Submit_Card(cardType_, kLegendaryCard, amount);
}

void EquipmentTab::Submit(int price) {
    Commit(price);
    ButtonsHandler();
}

void EquipmentTab::Submit_Card(int _type, int _class, int _amount) {
    CommitCards(_type, _class, _amount);
    ButtonsHandler();
}

} // namespace ruvo
