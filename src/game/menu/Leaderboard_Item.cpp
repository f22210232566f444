/*
 * Draws one row of the standings: its texts, medal colour, prize and background. The position from
 * 0 picks the medal and the prize, while the rank arrives as finished text.
 */
#include "game/menu/Leaderboard_Item.h"

#include "engine/core/Lists.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/store/CafePayment.h"

namespace ruvo {
namespace {

constexpr Color kMedals[] = {{1, 0.8279877f, 0}, {0.5471698f, 0.5471698f, 0.5471698f}, {1, 0.5323797f, 0}};
constexpr std::array kPrizes{"2500", "2000", "1500", "1000", "750", "500", "400", "300", "200", "100"};
/// In the Iranian stores the first two places win money.
constexpr std::array kCashPrizes{"100 هزار تومان وجه نقد", "50 هزار تومان وجه نقد"};

} // namespace

Color Leaderboard_Item::RowColor(Color base, bool isPlayer) {
    return isPlayer ? Color{1, 0.92156863f, 0.015686275f, 0.5f} : base.WithAlpha(0.15f);
}

void Leaderboard_Item::Set(const std::string& rank, const std::string& name, const std::string& points, int pos,
                           bool isPlayer) {
    ui::SetText(rankTxt, rank);
    ui::SetText(nameTxt, name);
    ui::SetText(pointsTxt, points);
    // Places after the third keep the medal colour they already have.
    if (icon && pos >= 0 && pos < std::ssize(kMedals)) icon->color = kMedals[pos];
    ShowPrize(pos);
    if (bg_icon) bg_icon->color = RowColor(baseColor, isPlayer);
    Owner().SetActive(true);
}

void Leaderboard_Item::ShowPrize(int pos) {
    // A position beyond the ten prizes leaves the reward panel as it stands.
    if (!InRange(kPrizes, pos)) return;
    // In Iran, position 1 shows the second cash text without the icon, and position 2 shows "1500"
    // with it.
    const bool cash = CafePayment::IsIran() && InRange(kCashPrizes, pos);
    SetShown(rewardPanel, true);
    SetShown(rewardIcon, !cash);
    ui::SetText(rewardTxt, cash ? kCashPrizes[pos] : kPrizes[pos]);
}

} // namespace ruvo
