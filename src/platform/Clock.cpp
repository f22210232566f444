/*
 * Converts between calendar fields and seconds, and tells the run's time. `Clock::Seconds` takes
 * either the machine's local time or a simulated start plus the real time elapsed, then adds the
 * shift that `Advance` builds up.
 */
#include "platform/Clock.h"

#include <cmath>
#include <ctime>

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "platform/Environment.h"

namespace ruvo::platform {
namespace {

constexpr int kFirstYear = 1900; // of std::tm

// A type of its own, so that `Service` can hold one shared shift for it.
struct ClockShift {
    double seconds = 0;
};

} // namespace

double DateTime::Seconds() const {
    std::tm fields{};
    fields.tm_year = year - kFirstYear;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    // `timegm` applies no time zone, which keeps the count on the local calendar. It also carries
    // excess fields over: January 32 counts as February 1.
    return static_cast<double>(timegm(&fields)) + millisecond / 1000.0;
}

DateTime DateTime::FromSeconds(double seconds) {
    // Rounding down keeps the milliseconds positive before 1970: -0.5 becomes second -1 and 500
    // milliseconds.
    const auto whole = static_cast<std::time_t>(std::floor(seconds));
    std::tm fields{};
    gmtime_r(&whole, &fields);
    return {.year = fields.tm_year + kFirstYear,
            .month = fields.tm_mon + 1,
            .day = fields.tm_mday,
            .hour = fields.tm_hour,
            .minute = fields.tm_min,
            .second = fields.tm_sec,
            .millisecond = static_cast<int>((seconds - static_cast<double>(whole)) * 1000)};
}

double Clock::MachineSeconds() {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // Adds the zone's offset, daylight saving included: two hours east of UTC adds 7200 seconds.
    return static_cast<double>(now.tv_sec + local.tm_gmtoff) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Clock::Seconds() {
    const std::optional<double>& start = GetEnvironment().clockStart;
    return (start ? *start + Time::RealNow() : MachineSeconds()) + Service<ClockShift>().seconds;
}

void Clock::Advance(double seconds) { Service<ClockShift>().seconds += seconds; }

} // namespace ruvo::platform
