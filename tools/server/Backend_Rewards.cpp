/*
 * Grants what lies outside the league: VIP status, the festival calendar, invitations and the
 * prize draw. The account itself records what was claimed, and those records are what refuses a
 * second invitation or draw entry.
 */
#include "engine/core/Lists.h"
#include "game/playerdata/CF.h"
#include "server/Backend.h"

namespace ruvo::server {

Response_Pack_1 Backend::SetVIP(const Pack_6& request) {
    return Change(store_.Current(request.uniqId, request.deviceId), [&](Account& account) {
        account.sd.vip = vipMarker_;
        return request.shopKey == vipMarker_ && request.checkKey == vipMarker_;
    });
}

Response_Pack_6 Backend::NouroozClaim(const Pack_13& request) {
    const Gift_Nourooz_Data& festival = config_.host.nouroozData;
    const Response_Pack_1 outcome = Change(store_.Current(request.uniqId, request.deviceId), [&](Account& account) {
        Gift_Nourooz& calendar = account.sd.nourooz;
        // A calendar whose `day` has moved past its last entry is finished, and the range check
        // refuses it. A claim marks the current day and then steps on: from day 2 it sets
        // `collected[2]` and leaves 3.
        if (!festival.active || festival.premade || !InRange(calendar.collected, calendar.day)) return false;
        calendar.collected[calendar.day++] = true;
        calendar.time = now_ + kSecondsPerDay;
        return true;
    });
    return {outcome.con, outcome.msg};
}

Response_Pack_11 Backend::CheckReferralCode(const Pack_11& request) {
    auto account = store_.Current(request.uniqId, request.deviceId);
    auto inviter = store_.ById(request.value);
    // The inviter must be a different account, also because two copies of one record stored in
    // turn would lose the first one's change. A filled `invitedCode` means that the account has
    // used its one invitation.
    if (!account || !inviter || inviter->sd.uniqId == account->sd.uniqId || !account->sd.referral.invitedCode.empty()) {
        return {false, Msg::kBadInviteCode};
    }
    account->sd.referral.invitedCode = request.value;
    inviter->sd.referral.yourFriends.push_back(account->sd.uniqId);
    inviter->sd.referral.invitedCount = Count(inviter->sd.referral.yourFriends);
    store_.Put(*account);
    store_.Put(*inviter);
    return {true, Msg::kInviteAccepted, config_.invitationGift};
}

Response_Pack_1 Backend::RegisterGiftData(const GiftData& request) {
    auto account = store_.ById(request.uniqId);
    if (!account) return {false, Msg::kAccountNotFound};
    if (account->draw || store_.ByDrawNumber(request.number)) return {false, Msg::kPhoneAlreadyRegistered};
    account->draw = request;
    // Replaces whatever points the request brought, so that an entry starts at 1; `SetGiftData`
    // adds to it.
    account->draw->points = 1;
    store_.Put(*account);
    return {true, Msg::kDrawRegistered};
}

Response_Pack_1 Backend::SetGiftData(const GiftData& request) {
    return Change(store_.ById(request.uniqId), [](Account& account) {
        if (account.draw) ++account.draw->points;
        return account.draw.has_value();
    });
}

} // namespace ruvo::server
