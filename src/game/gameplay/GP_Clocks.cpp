/*
 * Holds the two mission clocks and what happens when time is up. Timer counts Time down to zero
 * and calls TimeUp, while NegativeTimer counts up for a race until it is stopped. Both step once a
 * second and stand still while OnCountDown is set.
 */
#include "engine/core/Format.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "game/gameplay/DriftTextHandler.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GP_Drift.h"
#include "game/gameplay/GP_Soccer.h"
#include "game/gameplay/GP_Survival.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/SFXHandler.h"

namespace ruvo {

namespace {

constexpr float kLastSeconds = 5;

} // namespace

Routine GP::Timer(bool needCoin) {
    const float allowed = Time = static_cast<float>(raceData->Time());
    // Read once up front: each step overwrites the record's coin, and a share of that share would
    // shrink far too fast.
    const auto fullReward = static_cast<float>(raceData->Coin());
    if (!OnSoccer()) ShowHudLine(kHudClock, CF::GetTime(Time));
    ui::SetText(SP_soccerTimer, CF::GetTime_Under(Time));
    if (IsShown(timerAnim)) timerAnim->Play("0");

    bool hurrying = false;
    do {
        do co_await Seconds(1);
        while (OnCountDown);

        Time -= 1;
        SetHudText(kHudClock, CF::GetTime_Under(Time));
        ui::SetText(SP_soccerTimer, CF::GetTime_Under(Time));
        if (needCoin && allowed > 0) {
            // With 60 seconds allowed and 300 coins, 45 seconds left give 45 / 60 * 300 = 225.
            raceData->SetCoin(static_cast<int>(Time / allowed * fullReward));
            SetHudText(kHudReward, Format("{}", raceData->Coin()));
        }
        // The exchange lets the warning play once, even if AddTime lifts the clock above the limit
        // again.
        if (Time <= kLastSeconds && !std::exchange(hurrying, true)) {
            SFXHandler::Buttons(Sfx::kTimeRunningOut);
            if (IsShown(timerAnim)) timerAnim->Play("1");
        }
    } while (Time > 0);
    TimeUp();
}

void GP::TimeUp() {
    if (OnSurvival()) return GP_Survival::ins()->End();
    if (OnSoccer()) return GP_Soccer::ins()->EndTime();
    if (GpType() != GP_Type::drift) return ForceFailed();

    GP_Drift& drift = *GP_Drift::ins();
    // The combo still running is banked before the result is judged; End follows only if the rule
    // is still running after that.
    if (auto* combo = DriftTextHandler::ins()) drift.GetPoint(combo->GetCurrentPoint());
    if (drift.onRace) drift.End();
}

Routine GP::NegativeTimer() {
    Time = lapTime = 0;
    ShowHudLine(kHudClock, CF::GetTime(Time));
    if (IsShown(timerAnim)) timerAnim->Play("0");
    while (true) {
        co_await Seconds(1);
        if (OnCountDown) continue;
        Time += 1;
        // Kept apart from Time because SetMapTime zeroes it at the start line.
        lapTime += 1;
        SetHudText(kHudClock, CF::GetTime(Time));
    }
}

} // namespace ruvo
