/*
 * Shows the login calendar, counts down to the next reward and switches the tabs of the panel.
 * `ClaimReward` hands over to `DH::DailyLogin_Claim`, which changes the saved state and passes it
 * back to `Initialize` for redrawing.
 */
#include "game/store/DailyLogin.h"

#include "game/menu/TutorialHandler.h"
#include "game/store/AdiveryHandler.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

void DailyLogin::Initialize(const PD_DailyLogin& dl) {
    ShowDayMarks(collectedPanels, initePanels, dl.collected, dl.day);
    timer = SecondsUntil(dl.time);
    if (timer > 0) return badge_.Set(false);
    ShowDue();
    // The quest hint is offered only when a reward is due and the hint has not been saved as seen.
    if (auto* tutorial = TutorialHandler::ins(); tutorial && !CF::GetSave(Hint::Quests)) tutorial->Handler_Quests();
}

void DailyLogin::OpenPanel(int id) {
    AdiveryHandler::Banner_Hide();
    if (!Holder().BoughtFirstCar()) return;
    SetShown(mainPanel, true);
    // No tab has the id -1, so `ChangeTab` draws the requested one even if it was also the last
    // one open.
    lastId = -1;
    ChangeTab(id);
}

void DailyLogin::ChangeTab(int id) {
    if (std::exchange(lastId, id) != id) ShowTab(panel, tab_anim, id);
}

void DailyLogin::ClaimReward() {
    if (timer > 0) return Notification::Do(Notification::kFailure, CF::GetTime(timer));
    Holder().DailyLogin_Claim();
}

void DailyLogin::OnFrame() {
    if (!CountDownRealTime(timer)) return;
    // Comes before the visibility check, so the badge goes up while the panel is closed.
    if (timer <= 0) return ShowDue();
    if (!IsShown(mainPanel)) return;
    const std::string left = CF::GetTime(timer);
    LH::DC(timerTxt, "You Can Claim Your Reward Every 1 Day    Remaining Time : " + left,
           "جایزه روزانه را هر 1 روز میتوانید برداشت کنید    زمان باقی مانده : " + left, true);
}

void DailyLogin::ShowDue() {
    badge_.Set(true);
    LH::DC(timerTxt, "Tap to claim your reward", "جایزه آماده دریافت کردنه!", true);
}

void DailyLogin_Panel::Do() { DailyLogin::ins()->OpenPanel(0); }

} // namespace ruvo
