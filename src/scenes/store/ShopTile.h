#pragma once

#include "scenes/kit/Buttons.h"

namespace ruvo::scenes {

/// One thing for sale: a title, a picture and a price, all of which buy it when tapped.
struct ShopTile {
    Object& root;
    ui::Text& title;
    /// Between the title and the price, for whatever shows the goods.
    Object& stage;
    ui::Text& price;
    /// The row that holds the price; a crossed-out one goes in front.
    Object& priceRow;

    /// Fills the stage with a picture on a glow, over an optional line.
    ui::Image& Show(ui::Sprite picture, const kit::Words& note = {}) const;
    ui::Text& AddOldPrice() const;
};

enum class PriceLook {
    Money, ///< real money, or the shop's own currencies
    Free,
    Video,
    Dark, ///< behind grey words, or the green of money
};

struct ShopTileSpec {
    kit::Words title{};
    Color hue = kit::kInfo;
    kit::Words price{};
    ui::Sprite currency{};
    PriceLook look = PriceLook::Money;
};

ShopTile MakeShopTile(Object& parent, std::string name, const Place& place, const ShopTileSpec& spec,
                      kit::Action onClick);
/// A label with a line through it, which shows only while it has words.
ui::Text& AddCrossedOutPrice(Object& parent, const Place& place);
/// A tab's heading with a line under it, and below them the row for its tiles.
Object& AddShelf(Object& tab, const kit::Words& heading, const kit::Words& line);

} // namespace ruvo::scenes
