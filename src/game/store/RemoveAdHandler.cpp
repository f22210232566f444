#include "game/store/RemoveAdHandler.h"

#include "game/store/CafePayment.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

// The tile reads as bought in every language and for every player, whether or not the ads are off.
void RemoveAdHandler::Initialize() { ui::SetText(cost, kPurchasedText); }

void RemoveAdHandler::Check(std::string_view id) {
    if (Holder().GetNoAds()) return Notification::Success(Msg::kNoAdsAlreadyOwned);
    CafePayment::ins()->Purchase(id);
}

void RemoveAdHandler::Do(std::string_view check, bool con) {
    if (!IsGuard(check)) return;
    SFXHandler::Buttons(Sfx::kPurchase);
    Holder().SetNoAds(con);
    if (ins()) ins()->Initialize();
}

} // namespace ruvo
