/*
 * Shows the gift calendar's state and counts down to the next gift and to the end. Initialize
 * turns the received times into seconds left, OnFrame runs them down and rewrites the texts, and
 * claims are passed on to the holder. The last day's choice goes through SelectHandler, whose
 * itemId is what LastPrize_Claim sends.
 */
#include "game/store/NouroozGift.h"

#include "engine/ui/Button.h"
#include "game/backend/CheckConnection.h"
#include "game/store/AdiveryHandler.h"
#include "game/store/CafePayment.h"
#include "game/store/RewardTables.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

namespace {
constexpr const char* kGiftReady = "جایزه آماده دریافته!";
} // namespace

void NouroozGift::Initialize(const Gift_Nourooz& dl, const Gift_Nourooz_Data& data) {
    ShowDayMarks(collectedPanels, initePanels, dl.collected, dl.day);
    remainingTime = SecondsUntil(data.remainingTime);
    // With all days taken there is no next gift, so the closing text stands instead of a countdown
    // and dl.time is not read.
    if (dl.day >= kFestivalDays) {
        timer = 0;
        timerTxt->text = "جوایز با موفقیت برداشت شد";
        return;
    }
    timer = SecondsUntil(dl.time);
    // A timer still running gets its text from OnFrame once the panel is shown.
    if (timer <= 0) timerTxt->text = kGiftReady;
    SetShown(premadePanel, data.premade);
    if (auto* entry = NouroozOpenPanel::ins()) entry->DisconnectPanel(data.active);
}

void NouroozGift::OpenPanel() {
    AdiveryHandler::Banner_Hide();
    if (Holder().BoughtFirstCar()) SetShown(mainPanel, true);
}

void NouroozGift::ClaimReward() {
    // While the timer runs, a tap only reports the time left and nothing is claimed.
    if (timer > 0) return Notification::Do(Notification::kFailure, CF::GetTime(timer));
    Holder().Nourooz_Claim();
}

void NouroozGift::LastPrizeHandler() {
    LastPrizePanelActive(true);
    // Opens with nothing chosen, which also keeps the select button disabled until a car is
    // picked.
    SelectHandler(kNoItem);
}

void NouroozGift::SelectHandler(int id) {
    ShowOnly(Selects, id);
    itemId = id;
    selectBtn->interactable = id != kNoItem;
}

void NouroozGift::LastPrize_Claim() { Holder().Nourooz_Claim_LastPrize(itemId); }

void NouroozGift::LastPrizePanelActive(bool con) { SetShown(lastPrizePanel, con); }

void NouroozGift::OnFrame() {
    const bool shown = IsShown(mainPanel);
    // The countdown stands before the shown test because && stops at the first false; the other
    // way round, time would stand still while the panel is closed.
    if (CountDownRealTime(remainingTime) && shown) {
        premadeTimreTxt->text = CF::GetTime_Persian(remainingTime);
        remainingTimerTxt->text = "پایان چالش در : " + premadeTimreTxt->text;
        if (remainingTime <= 0) SetShown(premadePanel, false);
    }
    if (!CountDownRealTime(timer)) return;
    if (timer <= 0) {
        // Written even while the panel is hidden, so the text is right when it next opens.
        timerTxt->text = kGiftReady;
    } else if (shown) {
        timerTxt->text = "جایزه را هر 1 روز میتوانید برداشت کنید    جایزه بعدی در : " + CF::GetTime_Persian(timer);
    }
}

void NouroozOpenPanel::Open() {
    if (CheckConnection::RequireData()) NouroozGift::ins()->OpenPanel();
}

void NouroozOpenPanel::DisconnectPanel(bool con) {
    if (CafePayment::IsIran()) SetShown(icon, con);
}

} // namespace ruvo
