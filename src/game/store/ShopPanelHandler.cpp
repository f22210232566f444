/*
 * Switches between the shop's tabs and opens or closes the shop as a whole. Buttons, pages and
 * marks are parallel lists indexed by the same tab number, and lastId holds the open tab. Opening
 * the shop and changing the tab both end in the same check, which lowers the offers badge.
 */
#include "game/store/ShopPanelHandler.h"

#include "game/gameplay/GameManager.h"
#include "game/menu/PanelsHandler.h"
#include "game/store/PurchaseCoinHandler.h"
#include "game/store/PurchaseGemHandler.h"
#include "game/store/Shop_SpecialOffers.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

namespace {

constexpr Color kChosenTabColor{0.827f, 1, 0.216f};
constexpr float kChosenTabSize = 40;
constexpr float kTabSize = 30;
/// Seconds between the entries of two packs.
constexpr float kPackDelay = 0.1f;

} // namespace

void ShopPanelHandler::OnStart() {
    // Clearing lastId makes the first ChangePanel run in full instead of returning early.
    lastId = -1;
    ChangePanel(kOffers);
}

void ShopPanelHandler::ChangePanel(int id) {
    // The fallback comes before the comparison, so asking for a missing tab while gold is open
    // changes nothing.
    if (!At(panels, id)) id = kGold;
    if (id == lastId) return;
    for (int tab = 0; tab < Count(buttons_txt); ++tab) {
        if (!buttons_txt[tab]) continue;
        buttons_txt[tab]->color = tab == id ? kChosenTabColor : kWhite;
        buttons_txt[tab]->size = tab == id ? kChosenTabSize : kTabSize;
    }
    ShowOnly(panels, id);
    ShowOnly(selectedMarks, id);
    if (id == kGold || id == kCoins)
        StartRoutine(CF::PanelAnim(id == kGold ? gem_anim : coin_anim, 0, kPackDelay, "1"));
    // Must be set before NoteOffersSeen, which would otherwise judge the badge by the tab just
    // left.
    lastId = id;
    NoteOffersSeen();
}

void ShopPanelHandler::Active(bool con) {
    SetShown(panel, con);
    if (!con) return;
    NoteOffersSeen();
    if (GameManager::IsMenu()) return;
    // No data push reaches the driving scene.
    PurchaseGemHandler::ins()->IniteValue();
    PurchaseCoinHandler::ins()->IniteValue();
}

void ShopPanelHandler::NoteOffersSeen() {
    Shop_SpecialOffers* offers = Shop_SpecialOffers::ins();
    if (offers && lastId == kOffers && IsShown(panel)) offers->alerted.Set(false);
}

void ShopPanelHandler::LayerAnim() { CF::LayersAnimHandler(layer_anim); }

// Outside the menu the shop just hides itself, with no call to PanelsHandler.
void ShopPanelHandler::BackButton() { GameManager::IsMenu() ? PanelsHandler::ins()->BackButton() : Active(false); }

} // namespace ruvo
