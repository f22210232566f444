/*
 * Sends a press on a part to the tab that handles its kind, and puts lists of parts in order.
 * Sorting also numbers the entries within their rarity.
 */
#include "game/menu/customize/Acc_Item.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/menu/customize/Accessories.h"
#include "game/menu/customize/CustomizePanelHandler.h"
#include "game/menu/customize/PartTabs.h"
#include "game/playerdata/CF.h"

namespace ruvo {

void Acc_Item::OnStart() {
    if (icon) icon->color = CF::RarityColor(classes, 1);
}

void Acc_Item::OnPointerClick() const {
    switch (customizeType) {
    case CustomizeItemType::Patern: return PaternHandler::ins()->Do(id);
    case CustomizeItemType::Ring: return RingColor::ins()->Do(id);
    case CustomizeItemType::Brake: return BrakeColor::ins()->Do(id);
    case CustomizeItemType::Spoiler: return SpoilerHandler::ins()->Do(id);
    case CustomizeItemType::Accessories: return Accessories::ins()->Do(id);
    case CustomizeItemType::Interior: return InteriorHandler::ins()->Do(id);
    case CustomizeItemType::Steering: return C_SteerignHandler::ins()->Do(id);
    case CustomizeItemType::Color:
    case CustomizeItemType::Decal: return;
    }
}

// Works on a copy of the list, so the caller's order stays, but the items are shared and do get
// their new numbers.
void SortUiList::Sort(std::vector<Ref<Acc_Item>> list) {
    // The stable sort keeps this reversed order within a rarity. Items A, B, C of rarities 0, 1, 0
    // become C, A, B, numbered 0, 1, 0.
    std::reverse(list.begin(), list.end());
    std::stable_sort(list.begin(), list.end(),
                     [](const Acc_Item* a, const Acc_Item* b) { return a->classes < b->classes; });
    for (int i = 0; i < Count(list); ++i) {
        const bool follows = i > 0 && list[i - 1]->classes == list[i]->classes;
        list[i]->dynamicId = follows ? list[i - 1]->dynamicId + 1 : 0;
        list[i]->Owner().SetSiblingIndex(i);
    }
    // Comes last, when places and numbers are settled.
    if (auto* panel = CustomizePanelHandler::ins()) panel->SelectTextHandler();
}

} // namespace ruvo
