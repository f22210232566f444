/*
 * Offers a video for coins or gold while one is loaded and no pause is running, and pays once it
 * has been watched.
 */
#include "game/store/FreeCoin.h"

#include "game/store/AdiveryHandler.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

void FreeCoin::InitieButtons(bool con) {
    paused_ = SecondsUntil(Player().freeVideoTimer) > 0;
    const bool offered = con && !paused_;
    ShowAll({coinObj, gemObj}, offered);
    coinBadge_.Set(offered);
    gemBadge_.Set(offered);
}

void FreeCoin::OnFrame() {
    const AdiveryHandler* ads = AdiveryHandler::ins();
    // `InitieButtons` clears `paused_` when the pause is over, so this refresh happens once and
    // not on every frame.
    if (ads && paused_ && SecondsUntil(Player().freeVideoTimer) <= 0) InitieButtons(ads->lastButtonsStatus);
}

void FreeCoin::ReqVideo(std::string_view check, bool forCoins) {
    // The callback may run long after this call, so it owns a copy of `check` and holds a `Ref`
    // that it tests. The reward does not depend on the buttons still existing.
    AdiveryHandler::ins()->Rewarded_Show([self = Ref(this), check = std::string(check), forCoins](bool watched) {
        // The button comes back with the next video that loads.
        if (self) {
            (forCoins ? self->coinBadge_ : self->gemBadge_).Set(false);
            SetShown(forCoins ? self->coinObj : self->gemObj, false);
        }
        if (!watched) return;
        DH& dh = Holder();
        dh.FreeCoinStuff();
        forCoins ? dh.AddCoin(check, Content().freeVideoReward_coin) : dh.AddGem(check, Content().freeVideoReward_gem);
    });
}

} // namespace ruvo
