#pragma once

#include "game/store/StoreParts.h"

namespace ruvo {

/// The shop and its tabs. In the driving scene it has only those of gold and coins.
class ShopPanelHandler : public Manager<ShopPanelHandler> {
public:
    enum Tab { kOffers, kDailyOffers, kGold, kCoins, kChests, kCarChests, kTickets, kVip, kTabCount };

    Ref<Object> panel;
    /// By tab; a tab that the scene lacks is null.
    ObjectList panels, selectedMarks;
    RefList<ui::Text> buttons_txt;
    RefList<Animator> gem_anim, coin_anim, layer_anim;
    int lastId = -1;

    /// A tab that the scene lacks gives the gold tab.
    void ChangePanel(int id);
    void Active(bool con);
    void LayerAnim();
    void BackButton();

    void OnStart() override;

private:
    /// Lowers the badge of a new offer once the player has its tab in front of them.
    void NoteOffersSeen();
};

} // namespace ruvo
