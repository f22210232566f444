/*
 * Fills the card cells from the holder's counts, keeps the empty-tab notices in step with them and
 * switches tabs. Initialize sets the counts of all cells, while Add raises one cell without
 * reading the holder again. The open tab is kept in tab_lastId, so OpenInventory comes back to the
 * tab seen last.
 */
#include "game/store/Inventory.h"

#include "game/menu/PanelsHandler.h"
#include "game/store/ChestsHandler.h"
#include "game/store/Inventory_Item.h"
#include "game/store/Inventory_Item_Details.h"
#include "game/store/Shop_CarBoxHandler.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

// Types from kSuspensionCard to kBackFireCard fold into kSuspensionCard; a type outside that range
// is its own tab.
int Inventory::TabOf(int cardType) {
    return cardType >= kSuspensionCard && cardType <= kBackFireCard ? kSuspensionCard : cardType;
}

void Inventory::Initialize() {
    for (int type = 0; type < kCardTypeCount; ++type) {
        bool any = false;
        for (int i = 0; i < Count(cells[type]); ++i) {
            Inventory_Item* cell = cells[type][i];
            if (!cell) continue;
            cell->Initialize(Holder().CardAmount(type, i));
            // Read after the cell's own Initialize, which has already turned a negative count into
            // 0.
            any |= cell->amount > 0;
        }
        SetShown(noItemFoundPanels[type], !any);
    }
}

void Inventory::InitilizeCarCardsData() {
    const Shop_CarBoxHandler* art = Shop_CarBoxHandler::ins();
    // Without the box handler the condition fails at once and no cell is dressed.
    for (int id = 0; art && id < Count(cells[kCarCard]); ++id) {
        art->Dress(*cells[kCarCard][id], id, Holder().CardAmount(kCarCard, id));
    }
}

void Inventory::Add(int itemType, int itemClass, int amount) {
    if (!InRange(cells, itemType)) return;
    Inventory_Item* cell = At(cells[itemType], itemClass);
    if (!cell) return;
    cell->Add(amount);
    SetShown(noItemFoundPanels[itemType], false);
}

void Inventory::SwapTap(int id) {
    // Compares folded ids, so moving between two types that share a tab does not start its
    // animation again.
    if (!InRange(cells, id) || TabOf(id) == tab_lastId) return;
    tab_lastId = TabOf(id);
    SwapTap();
}

void Inventory::SwapTap() { ShowTab(tab_panels, tab_anims, tab_lastId); }

void Inventory::OpenInventory() {
    if (auto* chests = ChestsHandler::ins()) chests->CloseViewChest();
    if (auto* details = Inventory_Item_Details::ins()) details->Close();
    PanelsHandler::ins()->Do(MenuPanel::Inventory);
    SwapTap();
}

void Inventory::DisconnectPanel(bool con) { ShowAll(disconnectPanel, !con); }

} // namespace ruvo
