/*
 * Passes the distance, and later the offer of a hint, to the locks in turn, skipping empty slots.
 * Initialize comes first, as the offer depends on its result.
 */
#include "game/menu/UnlockMsgHandler.h"

#include "engine/core/Lists.h"
#include "engine/core/Object.h"
#include "game/menu/UnlockMsg.h"

namespace ruvo {

void UnlockMsgHandler::Initialize(double km) {
    for (UnlockMsg* lock : msgs) {
        if (lock) lock->Inite(km);
    }
}

bool UnlockMsgHandler::IsActive(int id) const {
    const Ref<UnlockMsg> lock = At(msgs, id);
    return lock && lock->Owner().ActiveSelf();
}

// Once one lock opens its hint, those asked after it find that panel showing and hold back.
void UnlockMsgHandler::TutorialHandler() {
    for (UnlockMsg* lock : msgs) {
        if (lock) lock->Tutorial();
    }
}

} // namespace ruvo
