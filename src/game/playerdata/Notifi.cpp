/*
 * Rebuilds the device's reminders from the player's stamps. Given a DH, each call first clears
 * what an earlier one scheduled, then, if the game is being left, turns the stamps into delays
 * from now and passes them to one helper. Nothing is stored here, so pausing and then quitting
 * ends with one set, not two.
 */
#include "game/playerdata/Notifi.h"

#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/LH.h"
#include "platform/Reminders.h"

namespace ruvo {
namespace {

using platform::ReminderIcon;

constexpr double kSecondsPerFuelUnit = 600;
constexpr Color kAccent{1, 0, 0, 1};

// Stamps that have passed, or are still 0, give a delay of zero or less and so no reminder.
void Remind(double delay, ReminderIcon icon, std::string title, std::string text) {
    if (delay > 0) platform::Reminders::Schedule({delay, std::move(title), std::move(text), kAccent, icon});
}

} // namespace

void Notifi::Temp(bool isPause) {
    const DH* dh = DH::ins();
    if (!dh) return;
    platform::Reminders::CancelAll();
    if (!isPause) return;

    const PlayerData& player = dh->playerData;
    const double now = CF::GetCurTime();
    Remind(
        player.silverTicket.time - now, ReminderIcon::star, LH::DC("Free Ticket", "بلیط رایگان"),
        LH::DC("Your free ticket is ready to claim, tap to claim!", "بلیط رایگان آماده برداشته! همین الان دریافتش کن"));
    Remind(dh->serverData.leagueData.chests.chestsTimer - now, ReminderIcon::clock, LH::DC("Chest", "جعبه"),
           LH::DC("Your chest is ready to open", "جعبه شما آماده باز شدنه، همین الان بازش کن!"));
    Remind(player.freeChestTimer - now, ReminderIcon::bell, LH::DC("Free Chest", "جعبه شخصی سازی"),
           LH::DC("Your free customization chest is ready to open",
                  "جعبه رایگان شخصی سازی آماده باز شدنه، همین الان بازش کن!"));
    Remind(player.freeCarChestTimer - now, ReminderIcon::bell, LH::DC("Free Chest", "جعبه ماشین"),
           LH::DC("Your free car pack chest is ready to open", "جعبه رایگان ماشین آماده باز شدنه، همین الان بازش کن!"));
    Remind(
        player.dailyLogin.time - now, ReminderIcon::clock, LH::DC("Free Chest", "جایزه روزانه"),
        LH::DC("Your free daily reward is ready to claim", "جایزه رایگان روزانه شما آماده دریافته، همین الان بگیرش!"));
    // The wait is worked out from the missing units, not from a stamp: 11 of 14 leaves 3 * 600 =
    // 1800 seconds. A full tank gives 0, which schedules nothing.
    Remind((double{kFullTank} - player.gas.count) * kSecondsPerFuelUnit, ReminderIcon::event,
           LH::DC("Tank is full", "بنزینت پر شده"),
           LH::DC("Your tank is full already, lets race!", "باک بنزینت پر شده، آماده مسابقه ای ؟"));
}

} // namespace ruvo
