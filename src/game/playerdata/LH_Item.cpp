/*
 * Rewrites groups of scene texts in the wanted language and skips a group that already shows it.
 */
#include "game/playerdata/LH_Item.h"

#include "engine/ui/Text.h"

namespace ruvo {
namespace {

constexpr float kEnglishSpacing = 4;

} // namespace

ui::TextAlign LHItem::A(bool isFa) const {
    // Returning the text's own alignment turns the assignment in Do into no change.
    if (!needAlignment) return _text->align;
    return isFa ? ui::TextAlign::Right : ui::TextAlign::Left;
}

void LH_Item::Do(bool isFa) {
    // The first call always writes, because an empty optional equals neither language.
    if (std::exchange(applied_, isFa) == isFa) return;
    for (const LHItem& item : items) {
        ui::Text* text = item._text;
        if (!text) continue;
        text->text = item.T(isFa);
        text->spacing = isFa ? 0 : kEnglishSpacing;
        text->align = item.A(isFa);
        if (isFa) continue;
        text->keepDigits = true;
        text->forceRtl = false;
    }
}

void LH_List::Do(bool isFa) {
    // Drops groups whose objects are gone before the loop dereferences them.
    std::erase_if(items, [](const Ref<LH_Item>& item) { return !item; });
    for (LH_Item* item : items) item->Do(isFa);
}

} // namespace ruvo
