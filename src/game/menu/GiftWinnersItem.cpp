/*
 * Fills one row of a ranked list. The masking method stars out part of the number, then hands over
 * to the plain one, which writes the labels, tints the background and turns the row on.
 */
#include "game/menu/GiftWinnersItem.h"

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/Leaderboard_Item.h"

namespace ruvo {

void GiftWinnersItem::Set(const std::string& rank, const std::string& name, const std::string& number, bool isPlayer) {
    constexpr std::size_t kFirstHidden = 4, kLastHidden = 6;
    // Decoded first so that the positions count characters, not bytes: "0123456789" becomes
    // "0123***789".
    std::u32string digits = DecodeUtf8(number);
    for (std::size_t i = kFirstHidden; i <= kLastHidden && i < digits.size(); ++i) digits[i] = U'*';
    Leader_Set(rank, name, EncodeUtf8(digits), isPlayer);
}

void GiftWinnersItem::Leader_Set(const std::string& rank, const std::string& name, const std::string& number,
                                 bool isPlayer) {
    ui::SetText(rankTxt, rank);
    ui::SetText(nameTxt, name);
    ui::SetText(numberTxt, number);
    if (bg_icon) bg_icon->color = Leaderboard_Item::RowColor(baseColor, isPlayer);
    Owner().SetActive(true);
}

} // namespace ruvo
