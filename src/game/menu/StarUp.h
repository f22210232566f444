#pragma once

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

class Inventory_Item;

/// Raises a car's star level for cards of that very car.
class StarUp : public Manager<StarUp> {
public:
    Ref<ui::Button> upgrade_btn;
    Ref<ui::Image> fill;
    Ref<ui::Text> fill_txt;
    Ref<Inventory_Item> item;

    int id = 0;       ///< of the car shown
    int card = 0;     ///< its cards that the player holds
    int card_max = 0; ///< those that the next star costs
    int starPercent = 0;

    void Initialize(int i);
    void Upgrade();
};

} // namespace ruvo
