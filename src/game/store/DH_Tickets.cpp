/*
 * Counts the silver tickets of the lucky wheel, which come free every ten hours, as guarded grants
 * or from the server's copy. `CalculateTicketTime` passes the count and the remaining seconds to
 * the wheel, if there is one, and runs after each change except the one in `UseTicket`.
 */
#include "game/playerdata/DH.h"

#include "game/store/SpinWheel.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

namespace {
constexpr int kFreeTicketSeconds = 10 * kSecondsPerHour;
} // namespace

void DH::CalculateTicketTime() {
    const SD_LuckyWheelTicket& tickets = playerData.silverTicket;
    if (SpinWheel* wheel = SpinWheel::ins())
        wheel->Initialize(std::to_string(tickets.ticket), SecondsUntil(tickets.time));
}

void DH::FreeTicket() {
    SD_LuckyWheelTicket& tickets = playerData.silverTicket;
    if (SecondsUntil(tickets.time) > 0) return CalculateTicketTime();
    // The wait runs from the moment of claiming, so time left unused does not add up to further
    // tickets.
    tickets.time = CF::GetCurTime() + kFreeTicketSeconds;
    ++tickets.ticket;
    SFXHandler::Buttons(Sfx::kPurchase);
    CalculateTicketTime();
    Notification::Do(Notification::kSuccess,
                     LH::DC("1 Silver ticket added to your luckywheel", "یک بلیط نقره ای به گردونه شانس اضافه شد"));
    Save();
}

void DH::AddSilverTicket(std::string_view check, int amount) {
    if (!IsGuard(check)) return;
    playerData.silverTicket.ticket += amount;
    SFXHandler::Buttons(Sfx::kPurchase);
    Notification::Do(Notification::kSuccess, std::to_string(amount) + LH::DC(" Silver ticket added to your luckywheel",
                                                                             "  بلیط نقره ای به گردونه شانس اضافه شد"));
    CalculateTicketTime();
    Save();
}

void DH::UseTicket(const std::function<void(bool used)>& callback) {
    if (playerData.silverTicket.ticket <= 0) return callback(false);
    --playerData.silverTicket.ticket;
    // The ticket is gone from the save before the callback starts whatever it pays for.
    Save();
    callback(true);
}

void DH::TransferSilverTicket() {
    if (serverData.silverTicket.ticket <= 0) return;
    // The server's tickets replace the local ones, timer included: 3 here and 5 there leave 5.
    // Zeroing the server copy turns a second call into a no-op.
    playerData.silverTicket = serverData.silverTicket;
    serverData.silverTicket.ticket = 0;
    CalculateTicketTime();
    Save();
}

} // namespace ruvo
