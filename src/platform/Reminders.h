#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace ruvo::platform {

enum class ReminderIcon { bell, clock, event, heart, message, star };

struct Reminder {
    double delay = 0; ///< seconds from the moment it is scheduled
    std::string title;
    std::string text;
    Color accent;
    ReminderIcon icon = ReminderIcon::bell;
};

/// The scheduler of local reminders. One that falls due while the process lives shows as a desktop notification.
namespace Reminders {

void Schedule(Reminder reminder);
void CancelAll();
std::vector<Reminder> Pending();
/// Every frame does this; call it while no frames run.
void ShowDue();

} // namespace Reminders
} // namespace ruvo::platform
