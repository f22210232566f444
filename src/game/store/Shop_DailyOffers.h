#pragma once

#include "engine/core/Signal.h"
#include "game/playerdata/PlayerData.h"
#include "game/store/StoreParts.h"

namespace ruvo {

class Inventory_Item;

enum class PriceType { Gem, Coin };

/// One of the day's card offers.
class Shop_DailyOffers_Item : public Component {
public:
    PriceType priceType = PriceType::Coin;
    Ref<Inventory_Item> item;
    Ref<ui::Text> priceTxt;
    /// By `PriceType`.
    ObjectList priceIcon;
    DailyOfferModel currentOffer;
    /// After the cell has been given an offer.
    Signal<const DailyOfferModel&> shown;

    void Initialize(const DailyOfferModel& offer, ui::Sprite bg, ui::Sprite main);
    void OnPointerClick() const;
};

/// Ten card offers, drawn once a day; each can be bought once.
class Shop_DailyOffers : public Manager<Shop_DailyOffers> {
public:
    static constexpr int kOfferCount = 10;

    Ref<Object> panel;
    RefList<Shop_DailyOffers_Item> items;
    Ref<ui::Text> timer_txt;
    /// By card type.
    std::vector<ui::Sprite> customizeItemsSprites;
    double timer = 0;
    DailyOfferModel currentOffer;

    /// Shows the stored set, or draws a new one when no time is left.
    void Initialize(double offerTimer);
    void Check(const DailyOfferModel& offer);
    void AcceptAlert();
    void Do(std::string_view check);

    void OnFrame() override;
};

} // namespace ruvo
