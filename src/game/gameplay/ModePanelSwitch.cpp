/*
 * Holds what the online mode panels share: the entry checks, the banner and top bar switches, and
 * the fade routines that cover and uncover a change of panel.
 */
#include "game/gameplay/ModePanelSwitch.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/backend/CheckConnection.h"
#include "game/menu/RIH.h"
#include "game/menu/UnlockMsgHandler.h"
#include "game/store/AdiveryHandler.h"

namespace ruvo {

namespace {

constexpr float kFadeStep = 0.03f, kFadeStepSeconds = 0.01f;

} // namespace

bool IsModeLocked(int lockId) { return UnlockMsgHandler::ins() && UnlockMsgHandler::ins()->IsActive(lockId); }

bool MayEnterOnlineMode(int lockId, const Object* offlineCover) {
    if (IsModeLocked(lockId)) return false;
    // Without a cover object the mode counts as online.
    const bool offline = offlineCover && offlineCover->ActiveSelf();
    if (offline) CheckConnection::ShowConnectionMessage();
    return !offline;
}

void ModePanelSwitch::ReqBanner() { AdiveryHandler::Banner_Show(); }

void ModePanelSwitch::DestroyBanner() { AdiveryHandler::Banner_Hide(); }

void ModePanelSwitch::ShowTopBar(bool shown) {
    if (auto* bar = RIH::ins()) bar->Active(shown);
}

Routine ModePanelSwitch::FadeIn() {
    SetShown(switchObj, true);
    // Steps of 0.03 end near 0.99, as 1 is not a multiple of them, so the line after the loop sets
    // full cover. The 33 waits take at least a third of a second.
    for (float alpha = kFadeStep; alpha <= 1; alpha += kFadeStep) {
        if (switchImg) switchImg->color.a = alpha;
        co_await Seconds(kFadeStepSeconds);
    }
    if (switchImg) switchImg->color.a = 1;
}

Routine ModePanelSwitch::FadeOut() {
    co_await Seconds(0.5f);
    for (float alpha = 1; alpha >= 0; alpha -= kFadeStep) {
        if (switchImg) switchImg->color.a = alpha;
        co_await Seconds(kFadeStepSeconds);
    }
    // The last step can leave a trace of alpha, which hiding the object removes.
    SetShown(switchObj, false);
}

} // namespace ruvo
