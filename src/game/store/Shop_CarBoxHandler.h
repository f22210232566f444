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
    std::vector<ui::SpritePtr> carSprite, carColorSprite;

    Shop_CarBoxHandler() : ChestTab(BadgeKind::FreeCarChest) {}

    void Initialize();
    /// A tile of the tab: 0 is the free chest.
    void Check(int id);
    /// Buys the chest `a` times over.
    void AcceptAlert(int a);

    /// The two layers of a car's picture: what keeps its colour, and the body, to be tinted. Null for an unknown car.
    ui::SpritePtr CarBgSprite(int id) const;
    ui::SpritePtr CarBaseSprite(int id) const;
    /// Makes any cell the card of that car, in the car's own paint.
    void Dress(Inventory_Item& cell, int carId, int count) const;
    void InitilizeCarCardsData();
    void InitilizeCarCardsData(int i, int value);

    void OnFrame() override { CountDown(); }
};

} // namespace ruvo
