/*
 * Converts calendar moments to stamps and durations to text. Every formatter splits its duration
 * through Fields, then joins the parts with colons or puts words between the two largest. Parts
 * are cut off, not rounded, and each wraps at the next larger unit.
 */
#include <climits>
#include <initializer_list>

#include "engine/core/Format.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/LH.h"

namespace ruvo {
namespace {

// The stamp's month is a twelfth of its year, about 30.44 days, while durations count months of 30
// days. The two scales must not be mixed.
constexpr double kStampYear = 31556952, kStampMonth = 2629746;
constexpr int kDaysPerMonth = 30;

/// A duration's fields; each has the duration's sign.
struct Fields {
    // 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds.
    explicit Fields(double timer)
        : seconds(Field(timer, 60)),
          minutes(Field(timer / 60, 60)),
          hours(Field(timer / kSecondsPerHour, 24)),
          days(Field(timer / kSecondsPerDay, kDaysPerMonth)),
          months(Field(timer / (kSecondsPerDay * kDaysPerMonth), 12)) {}

    static int Field(double count, int wrap) {
        // Infinity and NaN become 0, as converting them to int is undefined. The remainder is
        // taken before the cast, so a huge duration still fits.
        return std::isfinite(count) ? static_cast<int>(std::fmod(count, wrap)) : 0;
    }

    int seconds, minutes, hours, days, months;
};

/// Two digits each, after any minus sign.
std::string Joined(std::initializer_list<int> fields) {
    // Every negative field carries its own sign: -61 seconds as minutes and seconds read
    // "-01:-01".
    std::string text;
    for (int field : fields)
        text += Format("{}{}{:02}", text.empty() ? "" : ":", field < 0 ? "-" : "", std::abs(field));
    return text;
}

/// The words that follow the two largest fields.
struct Units {
    const char *days, *thenHours, *hours, *thenMinutes, *minutes, *thenSeconds;
};

std::string InWords(double timer, const Units& units) {
    const Fields f(timer);
    // The tests run from the largest unit down, so the first match picks the two fields: 3661
    // seconds give "1h1m" with the short units. Days wrap at 30 here.
    if (timer >= kSecondsPerDay) return Format("{}{}{}{}", f.days, units.days, f.hours, units.thenHours);
    if (timer >= kSecondsPerHour) return Format("{}{}{}{}", f.hours, units.hours, f.minutes, units.thenMinutes);
    if (timer > 59) return Format("{}{}{}{}", f.minutes, units.minutes, f.seconds, units.thenSeconds);
    // Under a minute only the bare seconds are shown, and a timer that has run out gives the
    // dashes.
    return timer > 0 ? Joined({f.seconds}) : "--:--:--";
}

} // namespace

double CF::GetCurTime() { return StampOf(GetCurDate()); }

double CF::StampOf(const platform::DateTime& moment) {
    // Midnight of 31 January to midnight of 1 February adds 37746 instead of 86400: one stamp
    // month is gained and 30 days are lost.
    return moment.year * kStampYear + moment.month * kStampMonth + moment.day * kSecondsPerDay +
           moment.hour * kSecondsPerHour + moment.minute * 60 + moment.second;
}

std::string CF::GetTime(double timer) {
    const Fields f(timer);
    return timer >= kSecondsPerDay ? GetTime_AllMethod(timer) : Joined({f.hours, f.minutes, f.seconds});
}

std::string CF::GetTime_AllMethod(double timer) {
    const Fields f(timer);
    return Joined({f.days, f.hours, f.minutes, f.seconds});
}

std::string CF::GetTime_Month(double timer) {
    const Fields f(timer);
    return Joined({f.months, f.days, f.hours, f.minutes});
}

std::string CF::GetTime_Minutes(double timer) {
    const Fields f(timer);
    return Joined({f.minutes, f.seconds});
}

std::string CF::GetTime_Note(double timer) {
    if (timer < kSecondsPerDay) return GetTime(timer);
    // Wrapping at INT_MAX instead of 30 shows the full number of days, so 45 days stay 45.
    const int days = Fields::Field(timer / kSecondsPerDay, INT_MAX), hours = Fields(timer).hours;
    return LH::DC(Format("{} Day(s), {} Hour(s)", days, hours), Format("{} روز {} ساعت", days, hours));
}

std::string CF::GetTime_Persian(double timer) {
    return InWords(timer, {"روز و ", " ساعت", "ساعت و ", " دقیقه", "دقیقه و ", " ثانیه"});
}

std::string CF::GetRoundTime(double timer) { return InWords(timer, {"d", "h", "h", "m", "m", "s"}); }

int CF::GetGemCost(double timer) { return Fields(timer).minutes; }

} // namespace ruvo
