/*
 * Claims the gifts of the festival calendar, paying them only once the server has agreed. An
 * ordinary day goes straight from `Nourooz_Claim` to `Claim`, while the last day first opens a
 * choice of prizes whose answer comes back through `Nourooz_Claim_LastPrize`. Both ways meet in
 * `Claim`, which pays, advances the calendar, saves and redraws, in that order.
 */
#include "game/playerdata/DH.h"

#include "engine/core/Service.h"
#include "game/playerdata/Client.h"
#include "game/store/Cards.h"
#include "game/store/NouroozGift.h"
#include "game/store/RewardTables.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

namespace {

constexpr int kLastDay = kFestivalDays - 1;

/// Lets only one claim be on its way at a time.
struct FestivalClaim {
    bool waiting = false;
};

/// Asks the server for the open day's gift and, when it agrees, calls `grant` and moves the calendar on.
void Claim(std::function<void()> grant) {
    // The exchange raises the flag and tells whether it was up already, so a second tap before the
    // reply is dropped silently. The reply lowers it before any early return, so a refused claim
    // can be tried again.
    if (std::exchange(Service<FestivalClaim>().waiting, true)) return;
    const Pack_13 request{"NouroozClaim", CF::GetDeviceId(), Holder().serverData.uniqId};
    const int day = Holder().serverData.nourooz.day;
    const auto onReply = [grant = std::move(grant), day](bool err, const std::string& data) {
        Service<FestivalClaim>().waiting = false;
        const auto reply = Client::Reply<Response_Pack_6>(err, data);
        if (!reply || !reply->con) return Notification::Failure(Msg::kSomethingWentWrong);
        grant();
        Notification::Success(Msg::kRewardClaimed);
        Gift_Nourooz& calendar = Holder().serverData.nourooz;
        calendar.time = CF::GetCurTime() + kSecondsPerDay;
        calendar.collected[day] = true;
        // After the last day this becomes `kFestivalDays`, which the range check in
        // `Nourooz_Claim` refuses: the calendar ends instead of wrapping round.
        calendar.day = day + 1;
        Holder().Save();
        if (NouroozGift* screen = NouroozGift::ins()) {
            screen->Initialize(calendar, Holder().hostData.nouroozData);
            screen->LastPrizePanelActive(false);
        }
    };
    Client::Request(onReply, request.methodName, request, true, true);
}

} // namespace

void DH::Nourooz_Claim() {
    const Gift_Nourooz_Data& festival = hostData.nouroozData;
    const int day = serverData.nourooz.day;
    if (festival.premade || !festival.active || day < 0 || day > kLastDay) return;
    if (day < kLastDay) return Claim([day] { GrantAll(Guard(), FestivalRewards(day)); });
    if (NouroozGift* screen = NouroozGift::ins()) screen->LastPrizeHandler();
}

void DH::Nourooz_Claim_LastPrize(int itemId) {
    if (!InRange(kFestivalCars, itemId) || serverData.nourooz.day != kLastDay) return;
    // The car is looked up before the request leaves, so the grant carries the car itself and not
    // the index.
    Claim([car = kFestivalCars[itemId]] { Holder().AddCard(kCarCard, kFestivalCarCards, car, false); });
}

} // namespace ruvo
