/*
 * Shows a changing total: `Set` stores the new value at once and starts the effects, and `Advance`
 * moves only what is displayed.
 */
#include "game/menu/RollingCounter.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "game/playerdata/CF.h"

namespace ruvo {
namespace {

// Seconds.
constexpr float kRollTime = 1, kDifferenceTime = 2;

} // namespace

void RollingCounter::Set(int value) {
    const int before = std::exchange(value_, value);
    differenceTimeLeft_ = kDifferenceTime;
    if (value == before) return ui::SetText(text, CF::Comma(value));

    const bool gain = value > before;
    SetShown(difference.Get(), true);
    // The subtraction is done in 64 bits, since two distant ints can differ by more than an int
    // holds.
    ui::SetText(difference, (gain ? "+ " : "- ") + CF::Comma(std::to_string(std::abs(std::int64_t{value} - before))));
    PlayState(animator, gain ? "1" : "2");
    rolling_ = true;
    rollTime_ = 0;
    shown_ = before;
}

void RollingCounter::Advance(float seconds) {
    if (rolling_) {
        rollTime_ += seconds;
        rolling_ = rollTime_ < kRollTime;
        const double remaining = static_cast<double>(value_) - shown_;
        // The share is taken of what remains, so the roll is not linear. From 0 to 100 in quarter
        // seconds it shows 25, 62, 90, then exactly 100 once the time is up.
        shown_ = rolling_ ? static_cast<int>(shown_ + remaining * rollTime_ / kRollTime) : value_;
        ui::SetText(text, CF::Comma(shown_));
    }
    if (differenceTimeLeft_ > 0 && (differenceTimeLeft_ -= seconds) <= 0) SetShown(difference.Get(), false);
}

} // namespace ruvo
