/*
 * Takes a VIP membership from the price labels through payment to the server's answer.
 * TryToPurchase sets the VIP conditions before it starts the payment, and FailedToPurchace takes
 * them back. Do goes on only with the right guard and isOnVip set, and it hands the membership to
 * the data holder only after the server has agreed.
 */
#include "game/store/Shop_VIP.h"

#include "game/playerdata/Client.h"
#include "game/store/CafePayment.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

std::string Shop_VIP::ProductId(int tier) { return Format("VIP_{}", tier + 1); }

int Shop_VIP::Months(int tier) {
    const int month = Content().vipData[kVipMonthEntry];
    // Lengths are counted in units of the one-month entry: with entries of 30 and 90, tier 0 gives
    // 1 and tier 1 gives 3. The test on month also prevents a division by zero.
    return month > 0 && tier >= 0 && tier < kVipTiers ? Content().vipData[kVipMonthEntry + tier] / month : 0;
}

void Shop_VIP::Initialize(double end) {
    InitilizePrices();
    if (Holder().GetVip() && SecondsUntil(end) < 0) Holder().VIP_Over();
}

void Shop_VIP::InitilizePrices() {
    Content().vipCost = Holder().priceBackup.VIP();
    if (CafePayment::IsIran()) ShowTomans(prices_txt, Content().vipCost);
}

void Shop_VIP::TryToPurchase(std::string_view id) {
    Holder().SetOnVipConditions(true);
    CafePayment::ins()->Purchase(CafePayment::EditionId(id));
}

void Shop_VIP::FailedToPurchace() { Holder().SetOnVipConditions(false); }

void Shop_VIP::Do(std::string_view check, int t) {
    if (!IsGuard(check) || !Player().vip.isOnVip) return;
    // A gift may name any length class; those beyond the tiers count as the longest.
    const int tier = t == 0 || t == 1 ? t : kVipTiers - 1;
    // Without a shop instance the markers come from the game data, so a grant does not depend on
    // the shop being present.
    const auto keys = ins() ? ins()->vipKey : Content().vipChecker;
    const Pack_6 request{"SetVIP", CF::GetDeviceId(), Holder().serverData.uniqId, keys[kVipMarker],
                         Content().vipChecker[kVipMarker]};
    // The markers and the tier are captured by value, so the callback can still use them after Do
    // has returned.
    const auto onReply = [keys, tier](bool err, const std::string& data) {
        const auto reply = Client::Reply<Response_Pack_1>(err, data);
        if (!reply || !reply->con) return Notification::Failure(reply ? reply->msg : Msg::kSomethingWentWrong);
        Holder().SetVIP(keys[kVipMarker], keys[kDoubleDistanceMarker], keys[kNoAdsMarker], keys[kTimeMarker], tier);
    };
    Client::Request(onReply, request.methodName, request, true, true);
}

void VipSymbol::Show() { Notification::Do(Notification::kSuccess, Holder().GetVipLength()); }

} // namespace ruvo
