/*
 * Moves the top bar and opens the shop from it, both in the menu and during play. In the menu the
 * switch goes through `PanelsHandler`, so that back works from the shop; elsewhere the shop is
 * laid directly over the game.
 */
#include "game/menu/RIH.h"

#include "engine/ui/Animator.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/Gameplay_PanelHandler.h"
#include "game/menu/ChangeNameHandler.h"
#include "game/menu/PanelsHandler.h"
#include "game/playerdata/SettingsHandler.h"
#include "game/store/AdiveryHandler.h"
#include "game/store/Pass.h"
#include "game/store/ShopPanelHandler.h"

namespace ruvo {

void RIH::Active(bool on) { Owner().SetActive(on); }

void RIH::Anim(std::string_view name, bool restart) {
    if (coinPanelAnim) restart ? coinPanelAnim->SwitchTo(name) : coinPanelAnim->Play(name);
}

void RIH::OpenPanel(int id) {
    auto* shop = ShopPanelHandler::ins();
    if (GameManager::IsMenu()) {
        if (auto* panels = PanelsHandler::ins()) panels->Do(MenuPanel::Shop);
        if (auto* name = ChangeNameHandler::ins()) name->Active(false);
        // The shop leads on to the season's page, which therefore lies over it.
        if (auto* pass = Pass::ins()) SetShown(pass->panel, false);
        // The tab is chosen after the panel switch, and also when `Do` drops the request because
        // the shop is already open.
        if (shop) shop->ChangePanel(id);
    } else {
        if (shop) {
            shop->Active(true);
            shop->ChangePanel(id);
        }
        if (auto* settings = SettingsHandler::ins()) settings->Active(false);
        if (auto* pause = Gameplay_PanelHandler::ins()) pause->Do(Gameplay_PanelHandler::kMainPage);
    }
    // `Do` hides the banner too, but not when it returns early, and the other branch never calls
    // it.
    AdiveryHandler::Banner_Hide();
}

} // namespace ruvo
