#pragma once

#include "game/playerdata/GameData.h"
#include "game/store/StoreParts.h"

namespace ruvo {

/// One tile of the weekly bundle.
class Shop_SpecialOffer_Item : public Component {
public:
    RefList<ui::Image> itemSprite;
    RefList<ui::Text> itemsName;
    /// The price, then the crossed-out one.
    RefList<ui::Text> prices;
    Ref<Object> soldOutObject;

    void Check();
};

/// The weekly bundle, and the offer pop-up that greets the player in the menu.
class Shop_SpecialOffer : public Manager<Shop_SpecialOffer> {
public:
    Ref<Object> panel;
    RefList<Shop_SpecialOffer_Item> items;
    std::vector<ui::Sprite> sprites;
    ObjectList bundles;
    SpecialOffersModel model;

    void Initialize(int index);
    void Check();
    /// Grants the bundle that is current.
    static void Do(std::string_view check);
    /// Shows or hides the pop-up, on page `id`.
    void Active(bool con, int id);
};

} // namespace ruvo
