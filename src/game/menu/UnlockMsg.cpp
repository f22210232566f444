/*
 * Keeps a mode's lock in step with the distance driven and offers the mode's hint once it is open.
 * Inite decides whether the lock is open, and Tutorial relies on that result, so it must run
 * first.
 */
#include "game/menu/UnlockMsg.h"

#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "game/menu/TutorialHandler.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/LH.h"
#include "game/playerdata/Notification.h"

namespace ruvo {
namespace {

struct UnlockHint {
    GameModeType mode;
    int hint;
    void (TutorialHandler::*show)();
};
constexpr UnlockHint kUnlockHints[] = {
    {GameModeType::league_race, Hint::LeagueUnlock, &TutorialHandler::Handler_League_Unlock},
    {GameModeType::freeRide_online, Hint::OnlineUnlock, &TutorialHandler::Handler_FreeOnline_Unlock},
    {GameModeType::versus_race, Hint::VersusUnlock, &TutorialHandler::Handler_1v1_Unlock},
    {GameModeType::local, Hint::FriendUnlock, &TutorialHandler::Handler_Friend_Unlock},
};

} // namespace

void UnlockMsg::OnStart() {
    msg = LH::DC(Format("This area will be unlock after reach {} KM", k),
                 Format("بعد از طی کردن {} کیلومتر این قسمت باز می شود", k));
}

void UnlockMsg::Click() { Notification::Do(Notification::kSuccess, msg); }

void UnlockMsg::Inite(double km) {
    // The limit itself counts as reached: with k at 50, 49.9 km stays locked and 50 km opens.
    isUnlock = km >= k;
    Owner().SetActive(!isUnlock);
}

void UnlockMsg::Tutorial() {
    auto* tutorial = TutorialHandler::ins();
    if (!isUnlock || !tutorial) return;
    const UnlockHint* own = nullptr;
    // Runs through the whole table even after its own entry is found, since another mode's hint
    // further down may be showing.
    for (const UnlockHint& entry : kUnlockHints) {
        if (entry.mode == type) {
            own = &entry;
        } else if (tutorial->GetPanelActive(entry.hint)) {
            return;
        }
    }
    // A mode outside the table has no hint, and one already dismissed is not offered again.
    if (own && !CF::GetSave(own->hint)) (tutorial->*own->show)();
}

} // namespace ruvo
