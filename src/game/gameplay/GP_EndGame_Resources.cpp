/*
 * Moves the end panel's coin, gem, score and XP totals from an old balance to a new one. Prime
 * loads the balances the player holds, so it has to run before a grant changes them; SetAll and
 * the single setters then add what was won or lost. SetTotal shows the change at once and arms a
 * delay, after which OnFrame counts the total across in about a second.
 */
#include "game/gameplay/GP_EndGame_Resources.h"

#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GameManager.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"

namespace ruvo {

namespace {

constexpr float kSecondsBeforeCounting = 2;

void ShowTotal(const GP_EndGame_Resources::Counter& counter) {
    ui::SetText(counter.totalText, counter.grouped ? CF::Comma(counter.total) : Format("{}", counter.total));
}

} // namespace

void GP_EndGame_Resources::SetAll(int coins, int gems, int points, int experience, bool closeAfter) {
    const std::pair<Counter*, int> changes[] = {{&coin, coins}, {&gem, gems}, {&score, points}, {&xp, experience}};
    for (const auto& [counter, amount] : changes) {
        // An amount of 0 still opens the panel and writes "0" as its change, whereas kHidden
        // leaves the total untouched.
        if (amount != kHidden) Add(*counter, amount, true);
        if (amount == kHidden || closeAfter) SetShown(counter->panel, false);
    }
}

void GP_EndGame_Resources::Prime() {
    const PlayerData& player = DH::ins()->playerData;
    // With 90 points stored and 10 in League_points_temp, the score starts at 100.
    const int pointsBeforeStake = DH::ins()->serverData.leagueData.points + GameManager::ins()->League_points_temp;
    const std::pair<Counter*, int> balances[] = {
        {&coin, player.res.coin}, {&gem, player.res.gem}, {&score, pointsBeforeStake}, {&xp, player.sp.xp}};
    StopAllRoutines();
    for (const auto& [counter, balance] : balances) {
        counter->total = counter->last = balance;
        counter->counting = false;
        ShowTotal(*counter);
        SetShown(counter->panel, false);
    }
}

void GP_EndGame_Resources::Add(Counter& counter, int amount, bool show) {
    SetShown(counter.panel, show);
    if (amount == 0) return ui::SetText(counter.changeText, "0");
    SetTotal(counter, counter.total + amount);
}

void GP_EndGame_Resources::SetTotal(Counter& counter, int total) {
    // Going from 500 to 350 leaves `last` at 500 and gives a change of -150, written as "- 150".
    counter.last = std::exchange(counter.total, total);
    const int change = counter.total - counter.last;
    if (change == 0) return ui::SetText(counter.totalText, Format("{}", total));

    SetShown(counter.changeText, true);
    ui::SetText(counter.changeText, (change > 0 ? "+ " : "- ") + CF::Comma(std::abs(change)));
    PlayState(counter.anim, change > 0 ? "1" : "2");
    CallAfter(Seconds(kSecondsBeforeCounting), [&counter] {
        counter.counting = true;
        counter.timer = 0;
        counter.shown = counter.last;
    });
}

// OnFrame feeds the result back in as `shown`, so the steps compound: from 100 towards 200,
// progress 0.5 gives 150 and a following 0.75 gives 187.
int CountTowards(int shown, int total, float progress) {
    return static_cast<int>(static_cast<float>(shown) + static_cast<float>(total - shown) * Clamp01(progress));
}

void GP_EndGame_Resources::OnFrame() {
    for (Counter* counter : {&coin, &gem, &score, &xp}) {
        if (!counter->counting) continue;
        counter->timer += Time::Delta();
        counter->shown = CountTowards(counter->shown, counter->total, counter->timer);
        ui::SetText(counter->totalText, CF::Comma(counter->shown));
        counter->counting = counter->timer < 1;
        // The running count has digit grouping; this last write drops it for the counters that are
        // not `grouped`.
        if (!counter->counting) ShowTotal(*counter);
    }
}

} // namespace ruvo
