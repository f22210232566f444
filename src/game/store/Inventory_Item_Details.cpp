/*
 * Copies one card's data into the pop-up, then shows it. The chest handler is told when the pop-up
 * opens and when Close ends it, while CloseArea leaves the rest to the handler's own Close.
 */
#include "game/store/Inventory_Item_Details.h"

#include "engine/ui/Image.h"
#include "game/store/ChestsHandler.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

namespace {
constexpr Vec2 kCarFrame{400, 400};
constexpr Vec2 kPartFrame{250, 250};
} // namespace

void Inventory_Item_Details::Do(const std::string& type, const std::string& rarity, const std::string& description,
                                int amount, ui::Sprite sprite, Color rarityColor, ui::Sprite sprite2) {
    // While this is set, going back closes the pop-up instead of the menu panel.
    if (auto* chests = ChestsHandler::ins()) chests->OnViewChestCon(true);
    // This and the frame size must be settled before sprite2 is moved into icon2 below; after the
    // move it could no longer be tested.
    SetShown(icon2, sprite2 != nullptr);
    rect->place.size = sprite2 ? kCarFrame : kPartFrame;
    icon->sprite = std::move(sprite);
    icon2->sprite = std::move(sprite2);
    amountTxt->text = Format("x{}", amount);
    typeTxt->text = type;
    rarityTxt->text = rarity;
    // The caller has already chosen the language, so the same text goes in for both.
    LH::DC(descriptionTxt, description, description, true);
    rarityTxt->color = bg_icon->color = rarityColor;
    SetShown(panel, true);
}

void Inventory_Item_Details::Close() {
    SetShown(panel, false);
    if (auto* chests = ChestsHandler::ins()) chests->OnViewChestCon(false);
}

void Inventory_Item_Details::CloseArea() {
    SetShown(panel, false);
    if (auto* chests = ChestsHandler::ins()) chests->Close();
}

} // namespace ruvo
