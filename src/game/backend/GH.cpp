/*
 * Credits a gift that came with the account's records, clears it, has the account saved and shows
 * a panel of what it held. A gift that names a product then also goes through the shop's
 * ConsumeSuccess, as an order already marked successful.
 */
#include "game/backend/GH.h"

#include "engine/core/Format.h"
#include "game/backend/Forms.h"
#include "game/backend/Sign.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/LH.h"
#include "game/store/CafePayment.h"
#include "game/store/Shop_VIP.h"

namespace ruvo {

void GH::Check(GiftPack gift) {
    // Any value but 1 means that there is nothing to grant.
    if (gift.value != 1) return;
    DH& data = *DH::ins();
    const std::string guard = data.gameData.check;
    // A zero code grants no VIP, even if the checker's entry were zero too.
    const bool hasVip = gift.vip != 0 && gift.vip == data.gameData.vipChecker[kVipMarker];
    if (gift.coin > 0) data.AddCoin(guard, gift.coin);
    if (gift.gem > 0) data.AddGem(guard, gift.gem);
    if (hasVip) {
        data.SetOnVipConditions(true);
        Shop_VIP::Do(guard, gift.vip_l);
    }
    // Cleared before SavePlayerData, so that call finds no pending gift in the record. Left there,
    // it would be granted again by the next Check of it.
    data.serverData.gift = {};
    if (auto* account = Sign::ins()) account->SavePlayerData();
    Show(gift, hasVip);

    if (gift.productId.empty() || !CafePayment::ins()) return;
    for (int tier = 0; tier < kVipTiers; ++tier) {
        // Product ids differ between editions, so each tier's id is converted before comparing. A
        // product that matches no tier is still consumed below, without the VIP condition being
        // set here.
        if (gift.productId == CafePayment::EditionId(Shop_VIP::ProductId(tier))) data.SetOnVipConditions(true);
    }
    const PurchaseResultData order{.market = CafePayment::GetMarketName(),
                                   .status = "success manualy from server",
                                   .isSuccsess = true,
                                   .productId = gift.productId};
    CafePayment::ins()->ConsumeSuccess(order, gift.productId);
}

void GH::Show(const GiftPack& gift, bool hasVip) {
    const auto line = [](const std::string& amount, const char* en, const char* fa) {
        return LH::DC(Format("There is <color=blue>{}</color> {} for you! Congratulation driver", amount, en),
                      Format("تبریک! {} {} به عنوان هدیه دریافت شد", amount, fa));
    };
    ui::SetText(texts[0], line(std::to_string(gift.coin), "Cash as a gift ", "پول"));
    ui::SetText(texts[1], line(std::to_string(gift.gem), "Gold as a gift", "طلای"));
    ui::SetText(texts[2], line(GiftCalculatior(gift.vip_l), "Month VIP as a gift", "ماه عضو ویژه رایگان"));
    // The texts are filled in regardless; the amounts decide which rows are seen. A gift of 500
    // coins and no gems shows the coin row alone.
    SetShown(coin, gift.coin > 0);
    SetShown(gem, gift.gem > 0);
    SetShown(vip, hasVip);
    SetShown(Panel, true);
}

} // namespace ruvo
