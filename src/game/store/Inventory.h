#pragma once

#include <array>

#include "game/store/Cards.h"
#include "game/store/StoreParts.h"

namespace ruvo {

class Inventory_Item;

/// The menu panel that shows the player's cards by category.
class Inventory : public Manager<Inventory> {
public:
    ObjectList disconnectPanel;
    /// By card type, then by rarity or, for car cards, by car id. A card that does not exist has no cell.
    std::array<RefList<Inventory_Item>, kCardTypeCount> cells;
    /// By tab id, which is the card type; the four types that are only ever legendary share the first one's tab.
    std::array<Ref<Object>, kCardTypeCount> tab_panels, noItemFoundPanels;
    std::array<Ref<Animator>, kCardTypeCount> tab_anims;
    int tab_lastId = kRimCard;

    static int TabOf(int cardType);

    void Initialize();
    void InitilizeCarCardsData();
    void Add(int itemType, int itemClass, int amount);
    /// Shows the tab of a card type.
    void SwapTap(int id);
    /// Shows the last tab again.
    void SwapTap();
    void OpenInventory();
    /// `con`: the game is online.
    void DisconnectPanel(bool con);
};

} // namespace ruvo
