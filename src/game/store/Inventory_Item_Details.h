#pragma once

#include "engine/core/Color.h"
#include "game/store/StoreParts.h"

namespace ruvo {

/// The pop-up that describes one card.
class Inventory_Item_Details : public Manager<Inventory_Item_Details> {
public:
    Ref<Object> panel;
    Ref<ui::Image> bg_icon, icon, icon2;
    Ref<ui::Text> typeTxt, rarityTxt, descriptionTxt, amountTxt;
    /// The picture's frame.
    Ref<ui::Rect> rect;

    void Do(const std::string& type, const std::string& rarity, const std::string& description, int amount,
            ui::Sprite sprite, Color rarityColor, ui::Sprite sprite2);
    void Close();
    /// A tap beside the pop-up.
    void CloseArea();
};

} // namespace ruvo
