/*
 * Holds scheduled reminders in memory and shows those that are due at the start of a frame.
 */
#include "platform/Reminders.h"

#include "engine/core/Service.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"

namespace ruvo::platform::Reminders {
namespace {

/// By `ReminderIcon`.
constexpr const char* kThemeIcons[] = {"dialog-information", "appointment-soon", "x-office-calendar",
                                       "emblem-favorite",    "mail-unread",      "starred"};

struct Entry {
    Reminder reminder;
    double due;
};

struct Agenda final : System {
    std::vector<Entry> entries;

    void BeginFrame() override { ShowDue(); }
};

} // namespace

void Schedule(Reminder reminder) {
    // The delay becomes a fixed moment here: 60 seconds scheduled at 1000 fall due at 1060.
    // Pending still returns the delay as it was given.
    const double due = Clock::Seconds() + reminder.delay;
    Service<Agenda>().entries.push_back({std::move(reminder), due});
}

void CancelAll() { Service<Agenda>().entries.clear(); }

std::vector<Reminder> Pending() {
    std::vector<Reminder> pending;
    for (const Entry& entry : Service<Agenda>().entries) pending.push_back(entry.reminder);
    return pending;
}

void ShowDue() {
    // Showing and erasing happen in one pass, so a reminder shows once; one due exactly now counts
    // as due.
    std::erase_if(Service<Agenda>().entries, [](const Entry& entry) {
        if (entry.due > Clock::Seconds()) return false;
        // The enum's value is the index, so kThemeIcons must keep the order of ReminderIcon.
        ShowNotice(entry.reminder.title, entry.reminder.text, kThemeIcons[static_cast<int>(entry.reminder.icon)]);
        return true;
    });
}

} // namespace ruvo::platform::Reminders
