#pragma once

#include "engine/core/Color.h"
#include "game/store/StoreParts.h"

namespace ruvo {

/// A card with its count. The inventory, the chest reveal, the daily offers and the garage all show cards with it.
class Inventory_Item : public Component {
public:
    Ref<ui::Image> baseImg;
    Ref<ui::Text> amountTxt, typeTxt, nameTxt;
    /// The background and, on a car card, the picture over it; `icons` shows them in this order.
    ui::Sprite sprite, sprite2;
    RefList<ui::Image> icons;
    std::string en_type, en_rarity, en_description;
    std::string fa_type, fa_rarity, fa_description;
    Color rarityColor;
    int amount = 0;

    /// Shows that many cards; none hides the cell.
    void Initialize(int value);
    void Add(int value);
    /// Leaves the cell shown or hidden as it is.
    void SetupData(ui::Sprite bg, ui::Sprite main, const std::string& type, const std::string& name, int value);
    void RarityColor(Color c);
    /// Opens the detail pop-up.
    void OnPointerClick() const;

private:
    void SetAmount(int value);
};

} // namespace ruvo
