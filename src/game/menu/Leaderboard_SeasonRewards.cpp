/*
 * Shows the player's progress along the season's rewards and the time that is left. Set-up first
 * makes sure that the stored claims belong to the current season, then draws the rewards, bar and
 * labels. Showing or hiding the panel redraws the rewards from the server data.
 */
#include "game/menu/Leaderboard_SeasonRewards.h"

#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GameManager.h"
#include "game/menu/Leaderboard.h"
#include "game/menu/Leaderboard_SR_Items.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"

namespace ruvo {
namespace {

constexpr Color kReached{1, 0.7661839f, 0};

} // namespace

void Leaderboard_SeasonRewards::Initialize(int season, double t, const std::string& league, int points) {
    if (!GameManager::IsMenu()) return;
    DH& dh = *DH::ins();
    // Claims stored under another season number must be reset before they are drawn. If the reset
    // fails, the display is not refreshed.
    if (season == dh.serverData.rewards.season) {
        Display(t, league, points);
    } else {
        dh.ResetLeagueSeason(WhileAlive([this, t, league, points](bool reset) {
            if (reset) Display(t, league, points);
        }));
    }
    // The thresholds do not depend on the claims, so they need not wait for the reset.
    for (int i = 0; i < Count(rewards); ++i) ui::SetText(At(numbersColor, i), std::to_string(rewards[i]->points));
}

void Leaderboard_SeasonRewards::Active(bool shown) {
    SetShown(panel, shown);
    RedrawRewards();
}

void Leaderboard_SeasonRewards::RedrawRewards() {
    const auto& claims = DH::ins()->serverData.rewards.list;
    for (int i = 0; i < Count(rewards); ++i) rewards[i]->Initialize(At(claims, i) == 1, i);
}

void Leaderboard_SeasonRewards::Display(double t, const std::string& league, int points) {
    RedrawRewards();
    timer = t - CF::GetCurTime();
    ui::SetText(timerTxt, Leaderboard::SeasonClock(timer));
    // The cast comes before the division to keep the fraction: 2000 points fill a quarter of the
    // bar.
    if (pointsFill) pointsFill->SetFill(static_cast<float>(points) / kFullBar);
    ui::SetText(down_leagueTxt, league);
    ui::SetText(down_pointsTxt, std::to_string(points));
    // The last label stays plain, as the goal of the track.
    for (int i = 0; i + 1 < Count(rewards) && rewards[i]->points <= points; ++i) {
        // The loop stops at the first threshold not reached, so the rewards must be in rising
        // order. With 100, 300 and 500 and a score of 350, labels 0 and 1 are coloured.
        if (ui::Text* label = At(numbersColor, i)) label->color = kReached;
    }
}

void Leaderboard_SeasonRewards::OnFrame() {
    // A season already over needs no more redraws.
    if (timer <= 0) return;
    timer -= Time::Delta();
    if (IsShown(panel)) ui::SetText(timerTxt, Leaderboard::SeasonClock(timer));
}

} // namespace ruvo
