/*
 * Keeps one card's count, pictures and texts, and hands them to the detail pop-up on a tap. Count
 * changes go through SetAmount, so the number and its label stay equal.
 */
#include "game/store/Inventory_Item.h"

#include "engine/ui/Image.h"
#include "game/store/Inventory_Item_Details.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

void Inventory_Item::Initialize(int value) {
    SetAmount(Max(value, 0));
    // Tests the raw value: both 0 and -2 are stored as 0 and hide the cell.
    Owner().SetActive(value > 0);
}

void Inventory_Item::Add(int value) {
    SetAmount(amount + value);
    Owner().SetActive(true);
}

void Inventory_Item::SetupData(ui::Sprite bg, ui::Sprite main, const std::string& type, const std::string& name,
                               int value) {
    icons[0]->sprite = sprite = std::move(bg);
    icons[1]->sprite = sprite2 = std::move(main);
    SetShown(icons[1], sprite2 != nullptr);
    ui::SetText(typeTxt, type);
    ui::SetText(nameTxt, name);
    // Both languages get the same string, so the caller passes texts that are already in the right
    // language. The descriptions are not touched here.
    en_type = fa_type = name;
    en_rarity = fa_rarity = type;
    SetAmount(value);
}

void Inventory_Item::RarityColor(Color c) {
    rarityColor = c;
    if (baseImg) baseImg->color = c;
}

void Inventory_Item::OnPointerClick() const {
    if (auto* details = Inventory_Item_Details::ins()) {
        details->Do(LH::DC(en_type, fa_type), LH::DC(en_rarity, fa_rarity), LH::DC(en_description, fa_description),
                    amount, sprite, rarityColor, sprite2);
    }
}

void Inventory_Item::SetAmount(int value) {
    amount = value;
    ui::SetText(amountTxt, Format("x{}", amount));
}

} // namespace ruvo
