#pragma once

#include "game/store/Cards.h"
#include "game/store/Inventory_Item.h"
#include "scenes/kit/Basics.h"

namespace ruvo::scenes {

/// The proportions at which a card looks best.
inline constexpr Vec2 kCardSize{190, 236};

/// A blank card, for `Shop_CarBoxHandler::Dress` or `Inventory_Item::SetupData`. It lets presses through.
Inventory_Item& MakeCardCell(Object& parent, std::string name, const Place& place);
/// These two open the detail pop-up when tapped. A car card still has to be dressed.
Inventory_Item& MakePartCard(Object& parent, std::string name, const Place& place, int cardType, int rarity);
Inventory_Item& MakeCarCard(Object& parent, std::string name, const Place& place, int carId);

/// The picture of a card type; parts with models look fancier at a higher rarity.
ui::Sprite CardPicture(int cardType, int rarity = kRareCard);
kit::Words CardName(int cardType);
kit::Words RarityName(int rarity);
ui::Sprite CarSprite(int carId);
/// Of the car's class.
Color CarColor(int carId);

/// The pop-up that describes a card.
void BuildCardDetails(Object& screens);

} // namespace ruvo::scenes
