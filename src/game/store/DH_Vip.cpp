/*
 * Starts, extends and ends the VIP membership, which holds while `vip.isVip` equals a non-zero
 * marker from the content table. One `SetVIP` is driven by marker values, the other by a guarded
 * number of seconds. Both set the perks, pass through `ExtendMembership` and then congratulate the
 * player.
 */
#include "game/playerdata/DH.h"

#include "game/menu/CA.h"
#include "game/menu/PanelsHandler.h"
#include "game/store/Shop_VIP.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

namespace {

void ShowVipBadge() {
    if (auto* menu = PanelsHandler::ins()) SetShown(menu->vipObject, Holder().GetVip());
}

/// Makes the player a member and stores it. `seconds` is empty when the end is to stay as it is.
void ExtendMembership(std::optional<double> seconds) {
    DH& dh = Holder();
    PD_VIP& vip = dh.playerData.vip;
    // `length` is a point in time, not a duration. At time 1000 a new member with length 0 who
    // gets 500 seconds ends at 1500, and another 500 moves that to 2000. `GetVip` has to be asked
    // before the next line makes it true.
    if (seconds) vip.length += *seconds + (dh.GetVip() ? 0 : CF::GetCurTime());
    vip.isVip = dh.serverData.vip = dh.gameData.vipChecker[kVipMarker];
    ShowVipBadge();
    // This call also saves. The perks that both `SetVIP` methods set beforehand are stored by it,
    // so they need no `Save` of their own.
    dh.SetOnVipConditions(false);
}

struct TimeAdded {
    int count;
    const char* unit;
    const char* unitFa;
};

void Congratulate(std::string_view driver, bool wasVip, const TimeAdded& added) {
    const std::string text =
        wasVip ? LH::DC(Format("Congratulation {}! <br>{} {} added to your VIP", driver, added.count, added.unit),
                        Format("تبریک! <br>{} {} به عضو ویژه شما اضافه شد", added.count, added.unitFa))
               : LH::DC(Format("Congratulation {}! <br>You are become to a VIP now. Enjoy!", driver),
                        "تبریک! حالا شما عضو ویژه بازی هستید.");
    if (CA* dialog = CA::ins()) {
        dialog->OpenPanel(CA::kVipNotice, text, LH::DC("LETS GO", "بزن بریم"), false, CA::kNoIcon, false);
    }
}

} // namespace

bool DH::GetVip() const {
    // An emptied content table has the marker 0, which is what every player without VIP holds.
    const int marker = gameData.vipChecker[kVipMarker];
    return marker != 0 && playerData.vip.isVip == marker;
}

std::string DH::GetVipLength() const { return CF::GetTime_Note(SecondsUntil(playerData.vip.length)); }

void DH::SetOnVipConditions(bool con) {
    playerData.vip.isOnVip = con;
    Save();
}

void DH::SetVIP(int vId, int doubleKM, int noAds, int len, int type) {
    const auto& markers = gameData.vipChecker;
    if (vId != markers[kVipMarker]) return;
    // Read before the extension, after which the player counts as a member and the welcome text
    // could no longer be chosen.
    const bool wasVip = GetVip();
    const int months = Shop_VIP::Months(type);
    SFXHandler::Buttons(Sfx::kPurchase);
    // A value that differs from its marker switches the perk off, even if the player had it
    // before.
    playerData.vip.doubleKM = doubleKM == markers[kDoubleDistanceMarker];
    playerData.vip.noAds = noAds == markers[kNoAdsMarker];
    const double seconds = static_cast<double>(months) * gameData.vipData[kVipMonthEntry];
    // Without the time marker the end stays where it was, although the membership itself is still
    // set.
    ExtendMembership(len == markers[kTimeMarker] ? std::optional(seconds) : std::nullopt);
    Congratulate("driver", wasVip, {months, "Mounth(s)", "ماه"});
}

void DH::SetVIP(std::string_view check, int seconds) {
    if (!IsGuard(check)) return;
    const bool wasVip = GetVip();
    playerData.vip.doubleKM = playerData.vip.noAds = true;
    ExtendMembership(seconds);
    Congratulate("Driver", wasVip,
                 seconds >= kSecondsPerDay ? TimeAdded{seconds / kSecondsPerDay, "Day(s)", "روز"}
                                           : TimeAdded{seconds / kSecondsPerHour, "Hour(s)", "ساعت"});
}

void DH::VIP_Over() {
    // Only `isOnVip` survives. Perks, marker and end time return to their defaults.
    playerData.vip = {.isOnVip = playerData.vip.isOnVip};
    serverData.vip = 0;
    ShowVipBadge();
    Notification::Failure(Msg::kVipExpired);
    Save();
}

} // namespace ruvo
