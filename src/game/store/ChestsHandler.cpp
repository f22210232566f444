/*
 * Takes the league chests from locked through unlocking to ready and opened. Slots() is the
 * lasting record; `timer` and `openingChestId` are a countdown that Initialize derives from it.
 * StartUnlock, OpenNow and ReportReady change a slot's status only in the reply, which may come
 * after the screen has gone, so replies check for the screen before touching it. OnFrame runs the
 * countdown and reports its end, and ShowReady applies the server's consent.
 */
#include "game/store/ChestsHandler.h"

#include "engine/core/Time.h"
#include "game/menu/PanelsHandler.h"
#include "game/menu/RIH.h"
#include "game/menu/TutorialHandler.h"
#include "game/playerdata/Client.h"
#include "game/store/AdiveryHandler.h"
#include "game/store/ChestDraw.h"
#include "game/store/Inventory_Item_Details.h"
#include "game/store/Shop_BoxHandler.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

namespace {

/// A player's first chest unlocks this quickly, in seconds.
constexpr double kFirstChestTime = 1;
/// A video takes this many seconds off, and is not offered for the last two.
constexpr double kVideoSkip = 5400;
// Tested in ReqVideo against the seconds left.
constexpr double kLeastTimeForVideo = 2;

// Sends the new end as a point in time. The record and the running countdown change only when the
// server agrees, so a refusal leaves the old time in place.
void SendTimeAfterVideo(double left) {
    const Pack_5 request{
        .methodName = "UpdateChestTimer", .deviceId = CF::GetDeviceId(), .chestTime = CF::GetCurTime() + left};
    const auto onReply = [left](bool err, const std::string& data) {
        const auto reply = Client::Reply<Response_Pack_1>(err, data);
        if (!reply || !reply->con) return Notification::Failure(reply ? reply->msg : Msg::kSomethingWentWrong);
        Holder().serverData.leagueData.chests.chestsTimer = CF::GetCurTime() + left;
        if (ChestsHandler* screen = ChestsHandler::ins(); screen && screen->isOnOpening) screen->timer = left;
    };
    Client::Request(onReply, request.methodName, request, true, true);
}

} // namespace

SD_Chests& ChestsHandler::Slots() { return Holder().serverData.leagueData.chests; }

int ChestsHandler::TypeIn(int slot) {
    const int type = At(Slots().chests, slot);
    // Types 1 to 4 pass and a 5 becomes 0. Callers rely on this when they use type - 1 as a row of
    // the content tables.
    return type >= 1 && type <= kChestTiers ? type : 0;
}

void ChestsHandler::Initialize() {
    isOnOpening = haveChest = false;
    openingChestId = kNoSlot;
    timer = 0;
    for (int slot = 0; slot < Count(chests); ++slot) {
        if (TypeIn(slot) == 0) continue;
        haveChest = true;
        if (Slots().chestStatus[slot] != kUnlocking) continue;
        const double left = SecondsUntil(Slots().chestsTimer);
        if (left <= 0) {
            // The time ran out while nothing was counting, so the chest is reported at once and
            // never becomes the opening one.
            ReportReady(slot, 0);
            continue;
        }
        openingChestId = slot;
        openingChestType = TypeIn(slot);
        timer = left;
        isOnOpening = true;
    }
    // The record may have changed under an open view: a slot shown as type 2 that is now empty
    // closes it.
    if (IsShown(ChestPanel) && TypeIn(chestId) != chestType) CloseViewChest();
    Redraw();
    TutorialHandler* tutorial = TutorialHandler::ins();
    if (tutorial && haveChest && !CF::GetSave(Hint::Inventory) && CF::GetSave(Hint::Season)) {
        tutorial->Handler_LeagueInventory();
    }
}

void ChestsHandler::OpenViewChest(int slot, int type) {
    if (type < 1 || type > kChestTiers || !InRange(chests, slot)) return;
    // Set before the test and the Redraw below, because both read it.
    chestId = slot;
    chestType = type;
    OnViewChest = true;
    SetShown(ChestPanel, true);
    // Its time is over but the server has not heard of it, so the report is sent again.
    if (Slots().chestStatus[slot] == kUnlocking && !ViewsUnlockingChest()) ReportReady(slot, 0);
    Redraw();
}

void ChestsHandler::CloseViewChest() {
    OnViewChest = false;
    SetShown(ChestPanel, false);
}

void ChestsHandler::Close() {
    if (!OnViewChest) return PanelsHandler::ins()->BackButton();
    CloseViewChest();
    if (auto* details = Inventory_Item_Details::ins()) details->Close();
}

void ChestsHandler::StartUnlock() {
    // The order matters: if a chest is already unlocking, `waiting_` is not touched, as no reply
    // would come to clear it.
    if (isOnOpening || std::exchange(waiting_, true)) return;
    const int seconds = At(Content().chestTime, chestType - 1) / (Holder().GetVip() ? 2 : 1);
    // The slot is copied because the player may view another chest before the reply arrives.
    const auto onReply = [self = Ref(this), slot = chestId, seconds](bool con, int msg) {
        if (self) self->waiting_ = false;
        if (!con) return Notification::Failure(msg);
        Slots().chestStatus[slot] = kUnlocking;
        // A first chest gets 1 second here although the request carried the full time; when that
        // second is over, the usual report makes it ready. The flag is read before SetFirstTimeBox
        // is called.
        Slots().chestsTimer = CF::GetCurTime() + (Player().firstTimeBox ? kFirstChestTime : seconds);
        Holder().SetFirstTimeBox();
        if (ins()) ins()->Initialize();
    };
    Holder().SetChestStatus(onReply, chestId, kUnlocking, CF::GetCurTime() + seconds);
}

void ChestsHandler::OpenNow() {
    if (waiting_) return;
    // A shortage opens the shop, which the view would cover.
    if (!Holder().Gem_BudgetChecker(openNowCost, true)) return CloseViewChest();
    // Set only after the gem check, so that a shortage does not leave the buttons blocked.
    waiting_ = true;
    // The slots share one stamp on the server, which must stay that of a chest that goes on unlocking.
    const double chestTime = isOnOpening && !ViewsUnlockingChest() ? Slots().chestsTimer : OpenNowCostTimer;
    const auto onReply = [self = Ref(this), slot = chestId, price = openNowCost](bool con, int msg) {
        if (self) self->waiting_ = false;
        if (!con) return Notification::Failure(msg);
        // Gems are taken only after the server agrees, at the price copied when the button was
        // tapped, since `openNowCost` keeps falling during the countdown.
        Holder().Gem_CostChecker(price);
        ShowReady(slot);
    };
    Holder().SetChestStatus(onReply, chestId, kReady, chestTime);
}

void ChestsHandler::ReqVideo() {
    if (timer <= kLeastTimeForVideo) return;
    AdiveryHandler::ins()->Rewarded_Show([](bool watched) {
        if (!watched) return;
        // With 7200 seconds left a video leaves 1800; with 3000 left it leaves 1, not a negative
        // time, so the chest still finishes through OnFrame.
        SendTimeAfterVideo(Max(1.0, (ins() ? ins()->timer : SecondsUntil(Slots().chestsTimer)) - kVideoSkip));
    });
}

void ChestsHandler::OpenChest() {
    if (TypeIn(chestId) == 0 || std::exchange(waiting_, true)) return;
    const auto onReply = [self = Ref(this), type = chestType](bool success) {
        if (self) self->waiting_ = false;
        if (!success) return;
        // The two false values make this a league chest, whose tier is type - 1. The cards are
        // granted even if the screen has gone; only the steps after that need it.
        Shop_BoxHandler::Do(Guard(), type, false, false, 1, false, -1);
        if (!self) return;
        ReqBanner();
        self->InitieButtons(false);
    };
    Holder().ChestRewards(onReply, chestId, 0);
    CloseViewChest();
}

void ChestsHandler::ReqBanner() { AdiveryHandler::Banner_Show(); }

void ChestsHandler::BackRewardPanel() {
    if (RIH* bar = RIH::ins()) bar->Active(true);
    AdiveryHandler::Banner_Hide();
}

void ChestsHandler::OnFrame() {
    if (!isOnOpening) return;
    timer -= Time::Delta();
    OpenNowCostTimer += Time::Delta();
    if (timer <= 0) return FinishChest();
    ShowCountdown();
    // The price is worked out about once a second, not every frame. The seconds also add up while
    // another view is open, so a price left that long is renewed on the next frame.
    if (OpenNowCostTimer >= 1 && OnViewChest && ViewsUnlockingChest()) {
        OpenNowCostHandler();
        OpenNowCostTimer = 0;
    }
}

void ChestsHandler::FinishChest() {
    // Stops OnFrame first, so the end is reported once. `openingChestId` stays until the server
    // agrees; after a refusal, opening the view sends the report again.
    isOnOpening = false;
    ReportReady(openingChestId, timer);
    Redraw();
}

void ChestsHandler::ReportReady(int slot, double chestTime) {
    const auto onReply = [slot](bool con, int msg) { con ? ShowReady(slot) : Notification::Failure(msg); };
    Holder().SetChestStatus(onReply, slot, kReady, chestTime);
}

void ChestsHandler::ShowReady(int slot) {
    Slots().chestStatus[slot] = kReady;
    ChestsHandler* self = ins();
    if (!self) return;
    // Another chest may be the one that became ready, through OpenNow, and then the running
    // countdown must go on.
    if (slot == self->openingChestId) {
        self->isOnOpening = false;
        self->openingChestId = kNoSlot;
        self->timer = 0;
    }
    self->Redraw();
}

} // namespace ruvo
