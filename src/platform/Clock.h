#pragma once

namespace ruvo::platform {

/// A moment of the local calendar.
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;

    /// Counted from the start of 1970 on the same local calendar.
    double Seconds() const;
    static DateTime FromSeconds(double seconds);
};

/// The calendar clock: the machine's, or a simulated one when the `Environment` gives it a start.
namespace Clock {

/// The machine's, whatever the run's; from any thread.
double MachineSeconds();
double Seconds();
inline DateTime Now() { return DateTime::FromSeconds(Seconds()); }
/// Moves this run's clock, not the machine's.
void Advance(double seconds);

} // namespace Clock
} // namespace ruvo::platform
