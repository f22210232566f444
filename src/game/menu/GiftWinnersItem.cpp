#include "game/menu/GiftWinnersItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/Leaderboard_Item.h"

namespace ruvo {

void GiftWinnersItem::Leader_Set(const std::string& rank, const std::string& name, const std::string& number,
                                 bool isPlayer) {
    ui::SetText(rankTxt, rank);
    ui::SetText(nameTxt, name);
    ui::SetText(numberTxt, number);
    if (bg_icon) bg_icon->color = Leaderboard_Item::RowColor(baseColor, isPlayer);
    Owner().SetActive(true);
}

} // namespace ruvo
