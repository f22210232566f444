/*
 * Runs the tabs where a part is picked from a list, with `rules_` naming the record slot, prices
 * and colour setter to use. `curItemId` is the item on show and Saved() the one on record; Refresh
 * compares them to set buttons, markers and preview. A purchase checks the means, lets the derived
 * tab commit, then refreshes from the new record.
 */
#include "game/menu/customize/ItemTab.h"

#include "engine/ui/Text.h"
#include "game/menu/customize/Acc_Item.h"

namespace ruvo {

void ItemTab::ResetCar(int carId) {
    const PD_Cars_Data& slot = DH::ins()->Car(carId).*rules_.slot;
    Inite({slot.selected, slot.color});
}

void ItemTab::Inite(DH::LookSlot saved) {
    const auto [id, color] = saved;
    // A saved id without a button falls back to the first item.
    curItemId = InRange(buttonsTrans, id) ? id : 0;
    if (rules_.saveColor) curColorId = color;
    Refresh();
}

void ItemTab::Do(int id) {
    if (id == curItemId || !InRange(buttonsTrans, id)) return;
    curItemId = id;
    Refresh();
}

void ItemTab::Refresh() {
    ButtonsHandler(curItemId);
    SelectHandler(curItemId);
    Preview();
}

void ItemTab::Paint(int id, bool save) {
    // A tab without `saveColor` takes no colours, and this test also guards the call through that
    // pointer below.
    if (id == curColorId || !rules_.saveColor) return;
    curColorId = id;
    Preview();
    if (save) (DH::ins()->*rules_.saveColor)(id);
    MarkColor();
}

void ItemTab::ButtonsHandler(int id) {
    const Acc_Item* entry = At(item, id);
    const bool owned = id == Saved().selected;
    Offer(!owned);
    ShowSwitch(Saved().con);
    // A video can pay only for items of class 0, or for one that has no entry.
    SetShown(videoButton, !owned && VideoLoaded() && (!entry || entry->classes == 0));
    if (!entry) return;
    ui::SetText(cardPriceTxt, std::to_string(CardPrice(id)));
    // Also stores `price`, which Purchase charges, so this has to run whenever the item on show
    // changes.
    CostHandler(id);
    CardHandler();
}

void ItemTab::SelectHandler(int id) {
    // `picked` marks the saved item and `selectObj` the one on show; both sit on the same button
    // when nothing is being tried out.
    MoveMarker(picked, At(buttonsTrans, Saved().selected));
    MoveMarker(selectObj, At(buttonsTrans, id));
}

void ItemTab::CostHandler(int id) {
    const Acc_Item* entry = At(item, id);
    if (!entry) return;
    price = (DH::ins()->gameData.*rules_.price)(entry->dynamicId, entry->classes);
    ui::SetText(purchaseTxt, std::to_string(price));
}

void ItemTab::CardHandler() {
    const auto [type, rarity] = GetCurrentCard();
    CardIconHandler(type, rarity, DH::ins()->CardAmount(type, rarity));
}

std::array<int, 2> ItemTab::GetCurrentCard() const {
    const Acc_Item* entry = At(item, curItemId);
    return entry ? std::array{entry->type, entry->classes} : std::array{0, 0};
}

int ItemTab::CardPrice(int id) const { return At(DH::ins()->gameData.*rules_.cardPrices, id); }

void ItemTab::Purchase() {
    if (InRange(item, curItemId) && DH::ins()->BudgetChecker(price, true)) Submit(true, price);
}

void ItemTab::Purchase_Card() {
    const auto [type, rarity] = GetCurrentCard();
    if (InRange(item, curItemId) && DH::ins()->CardsChecker(type, rarity, CardPrice(curItemId))) Submit();
}

void ItemTab::Deselect() {
    // A tab without the switch has parts that cannot be turned off. Otherwise the flipped state
    // goes through the coin commit at a price of 0.
    if (selectButton) Submit(!Saved().con, 0);
}

void ItemTab::Submit(bool con, int coins) {
    Commit(*DH::ins(), con, coins);
    Refresh();
}

void ItemTab::Submit() {
    const auto [type, rarity] = GetCurrentCard();
    CommitCards(*DH::ins(), type, rarity, CardPrice(curItemId));
    Refresh();
}

bool ItemTab::LayerShows() const {
    const DH& dh = *DH::ins();
    const PD_Cars_Data& slot = dh.Car(dh.ViewedCar()).*rules_.slot;
    // With item 2 saved but switched off, item 2 stays hidden while item 3 shows as a preview. A
    // car that is not bought shows neither.
    return dh.GetBoughtCar(dh.ViewedCar()) && (slot.con || curItemId != slot.selected);
}

} // namespace ruvo
