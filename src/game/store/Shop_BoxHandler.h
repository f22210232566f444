#pragma once

#include "game/store/ChestDraw.h"
#include "game/store/ChestTab.h"

namespace ruvo {

class Inventory_Item;

/// The shop's tab of customisation chests, and the panel on which every chest of the game is opened.
class Shop_BoxHandler : public Manager<Shop_BoxHandler>, public ChestTab {
public:
    /// The revealed cards of one rarity, by card type, or the car cards, by car id.
    struct CardList {
        Ref<Object> panel;
        RefList<Inventory_Item> cells;
    };

    Ref<Object> panel, backButton, rewardPanel, mainListPanel;
    std::array<CardList, kCardRarityCount> rarityLists;
    CardList carList;
    Ref<ui::Text> coinTxt, gemTxt;
    Ref<ui::Image> boxIcon_close;
    Ref<Animator> boxAnim;
    /// Closed chests by tier + 1, open ones by tier; and the same for car chests.
    std::vector<ui::Sprite> icons_SP, open_icons_SP;
    std::vector<ui::Sprite> carIcons, openCarIcons;

    /// The chest on the panel: its tier, its kind and what it gave.
    int boxId = 0;
    bool isShop = true;
    bool isCar = false;
    ChestCards cards;
    /// The reveal has started.
    bool opening = false;

    Shop_BoxHandler() : ChestTab(BadgeKind::FreeChest) {}

    /// Opens a chest: a car chest of tier `id`, `a` times over, when `isCar`; else a customisation chest of tier `id`
    /// when `isShop`; else a league chest of type `id`. `noQuest` marks a smaller chest given as a reward. `carType` 3
    /// or 4 limits a tier-3 car chest to class A or S. The cards are granted and saved within this call, in any scene.
    static void Do(std::string_view check, int id, bool isShop, bool isCar, int a, bool noQuest, int carType);

    void Initialize();
    /// A tile of the tab: 0 is the free chest.
    void Check(int id);
    void AcceptAlert();
    /// A tap on the closed chest: deals its cards, once.
    void OpenChest();

    void OnFrame() override { CountDown(); }

private:
    void Present(const Chest& chest, ChestCards drawn);
    Routine Reveal();
    Routine RevealList(CardList list, std::vector<int> counts, bool cars);
    void RebuildLeagueSlots() const;

    RoutineHandle reveal_;
};

} // namespace ruvo
