/*
 * Holds the widget work that the tabs share: placing markers, filling the card cell and swapping
 * the payment buttons for the on/off switch. Questions about the active tab and about videos are
 * passed to the panel, so the tabs need not know it themselves.
 */
#include "game/menu/customize/CustomizeTab.h"

#include "engine/core/Format.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/customize/ColorHandler.h"
#include "game/menu/customize/CustomizePanelHandler.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/LH.h"

namespace ruvo {

bool CustomizeTab::IsActiveTab(LookTab::Id id) { return CustomizePanelHandler::ins()->GetCurrentId(id); }

bool CustomizeTab::VideoLoaded() { return CustomizePanelHandler::VideoStatus(); }

void CustomizeTab::MarkColor() { CustomizePanelHandler::ins()->SelectedObjectHandler(); }

void CustomizeTab::MoveMarker(Object* marker, Object* button) {
    if (!marker) return;
    // Without a button the marker is hidden but stays under its last parent, ready to be shown
    // again.
    marker->SetActive(button != nullptr);
    if (!button) return;
    // The parent changes only when it has to, while the state below is played at each call, even
    // on the same button.
    if (marker->Parent() != button) marker->SetParent(button, false);
    if (const Object* face = marker->Child(0)) PlayState(face->Get<Animator>(), "1");
}

void CustomizeTab::CardIconHandler(int card_type, int rarityColor, int amount) {
    if (card_icon) card_icon->sprite = ColorHandler::ins()->GetCardSprite(card_type);
    if (card_bg) card_bg->color = CF::RarityColor(rarityColor, 1);
    ui::SetText(cardTxt, Format("x{}", amount));
}

void CustomizeTab::Offer(bool forSale) {
    ShowAll({purchaseButton, cardButton}, forSale);
    SetShown(selectButton, !forSale);
}

// The label names what a press will do, not the present state: a part that is on reads DESELECT
// with a red icon. A tab that has `selectButton` must also have `selectText` and `select_icon`.
void CustomizeTab::ShowSwitch(bool on) {
    constexpr Color kLime{0.827f, 1, 0.215f}, kRed{1, 0, 0}, kGrey{0.16f, 0.16f, 0.16f};
    if (!selectButton) return;
    selectText->text = on ? LH::DC("DESELECT", "لغو انتخاب") : LH::DC("SELECT", "انتخاب");
    selectText->color = on ? kWhite : kGrey;
    select_icon->color = on ? kRed : kLime;
}

} // namespace ruvo
