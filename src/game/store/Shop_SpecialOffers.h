#pragma once

#include "game/store/Badge.h"
#include "game/store/StoreParts.h"

namespace ruvo {

class Shop_SpecialOffersItem;

/// The offers page: the starter packs for a week, then one bundle a week, and the car offers of the Iranian editions.
class Shop_SpecialOffers : public Manager<Shop_SpecialOffers> {
public:
    /// The values of `PlayerData.offerId`.
    enum Page { kStarterPage, kBundlePage };

    Ref<Object> panel, offerPanel;
    ObjectList offers;
    RefList<Shop_SpecialOffersItem> items, popUpItem, carItems;
    Ref<ui::Text> timer_txt, offerPanelTimer_txt;
    Badge alerted{BadgeKind::SpecialOffer};
    /// Seconds left of the current offer.
    double timer = 0;
    int itemId = 0;

    void Initialize(double t);
    void InitializeCarsItem(bool needToChange);
    void Check(int k);
    void Check_Car(int k);
    /// Grants a starter pack or a car offer.
    static void Do(std::string_view check, std::string_view id);
    bool StarterPack_1_SoldOut() const { return StarterPackSold(0); }
    bool StarterPack_2_SoldOut() const { return StarterPackSold(1); }
    bool StarterPackSold(int pack) const;

    void OnFrame() override;

private:
    /// True while one of them is still for sale.
    bool ShowStarterPacks();
};

} // namespace ruvo
