#pragma once

#include "game/store/ChestTab.h"

namespace ruvo {

class Inventory_Item;

/// The shop's tab of car chests, and the art of every car card.
class Shop_CarBoxHandler : public Manager<Shop_CarBoxHandler>, public ChestTab {
public:
    Ref<Object> panel;
    /// By car id; they are the car cells of the opening panel.
    RefList<Inventory_Item> cars;
    std::vector<ui::Sprite> carSprite, carColorSprite;

    Shop_CarBoxHandler() : ChestTab(BadgeKind::FreeCarChest) {}

    void Initialize();
    /// A tile of the tab: 0 is the free chest.
    void Check(int id);
    /// Buys the chest `a` times over.
    void AcceptAlert(int a);

    /// A car card's background, and the car's picture that goes over it. Null for an unknown car.
    ui::Sprite CarBgSprite(int id) const;
    ui::Sprite CarBaseSprite(int id) const;
    /// Makes any cell the card of that car.
    void Dress(Inventory_Item& cell, int carId, int count) const;
    void InitilizeCarCardsData();
    void InitilizeCarCardsData(int i, int value);

    void OnFrame() override { CountDown(); }
};

} // namespace ruvo
