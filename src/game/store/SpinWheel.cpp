/*
 * Spends a silver ticket on a spin whose prize is drawn before the wheel moves. Spin uses the
 * ticket, its callback runs StartSpin, and the Turn routine calls PrizeHandler once the wheel
 * stops. The spinning flag marks a prize still owed: whichever of Turn and PayUnfinishedSpin
 * clears it pays, so a prize is granted once. Separately, OnFrame runs the countdown to the free
 * ticket.
 */
#include "game/store/SpinWheel.h"

#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "game/store/DailyQuest.h"
#include "game/store/RewardTables.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

namespace {

constexpr int kFewestTurns = 8;
constexpr int kMostTurns = 10;
constexpr float kSecondsPerTurn = 0.7f;
constexpr int kVipPrize = 0;
constexpr int kCarChestPrize = 6;

std::string SpinText(bool spinning) { return LH::DC(spinning ? "SPINING" : "SPIN", "بچرخون"); }

} // namespace

void SpinWheel::OnCreate() {
    // The division is between integers: twelve slices give 30 degrees each. An empty list gives 0
    // instead of dividing by zero.
    anglePerItem = prize.empty() ? 0 : static_cast<float>(360 / Count(prize));
    spingtxt->text = SpinText(false);
}

void SpinWheel::Initialize(const std::string& ticket, double t) {
    ticketTxt->text = ticket;
    timer = t;
    ShowTimer();
}

void SpinWheel::OnFrame() {
    // The frame that passes zero still redraws, which switches the labels and the badge; after
    // that they are left alone.
    if (CountDownRealTime(timer)) ShowTimer();
}

void SpinWheel::ShowTimer() {
    const bool due = timer <= 0;
    nextTicketTimeTxt->text = due ? LH::DC("Get it from shop", "دریافت از فروشگاه") : CF::GetTime(timer);
    shop_nextTicketTimeTxt->text = due ? GetItText() : nextTicketTimeTxt->text;
    alerted.Set(due);
}

void SpinWheel::GetFreeTicket() {
    if (timer > 0) return Notification::Do(Notification::kFailure, shop_nextTicketTimeTxt->text);
    Holder().FreeTicket();
}

void SpinWheel::Spin() {
    if (spinning) return;
    if (Player().silverTicket.ticket <= 0) return Notification::Failure(Msg::kNotEnoughTickets);
    Holder().UseTicket([this](bool used) { used ? StartSpin() : Notification::Failure(Msg::kSomethingWentWrong); });
}

int SpinWheel::DrawPrize(int roll, int spinsSoFar, int prizeCount) {
    // The spin after the player's first prize gives slice 0 whatever the roll.
    if (spinsSoFar == 1) return kVipPrize;
    if (roll <= 9) return CF::GetRandomValue(std::vector{kVipPrize, kCarChestPrize});
    if (roll <= 74) return CF::GetRandomValue(std::vector{1, 3, 4, 7, 10, 11}); // small amounts of coins and gems
    // Rolls of 75 to 84 leave out slice 0, and higher ones draw from the whole wheel. With twelve
    // prizes, a roll of 80 picks from 1 to 11 and a roll of 90 from 0 to 11.
    return CF::GetRandomValue(roll <= 84 ? 1 : 0, prizeCount - 1);
}

void SpinWheel::StartSpin() {
    spinning = true;
    Holder().SetDailyQuest(kSpinQuest, 1);
    ticketTxt->text = std::to_string(Player().silverTicket.ticket);
    spingtxt->text = SpinText(true);
    PlayState(prizeTextAnim, "2");
    randomTime = CF::GetRandomValue(kFewestTurns, kMostTurns);
    // The prize must be known here, because the target angle depends on it and an interrupted spin
    // still has to pay it.
    itemNumber = DrawPrize(CF::GetRandomValue(0, 100), Player().thirdTimeSpin, Count(prize));
    const auto turns = static_cast<float>(randomTime);
    // With slices of 30 degrees, prize 4 and 8 turns, the target is 120 + 2880 = 3000 degrees,
    // reached in 5.6 seconds.
    StartRoutine(Turn(turns * kSecondsPerTurn, anglePerItem * static_cast<float>(itemNumber) + turns * 360));
}

Routine SpinWheel::Turn(float length, float target) {
    const float start = Wrap(wheel->rotation, 360);
    const Curve curve = At(animationCurves, CF::GetRandomValue(0, Count(animationCurves) - 1));
    for (float t = 0; t < length; t += Time::Delta()) {
        wheel->rotation = start + (target - start) * curve.Evaluate(t / length);
        SFXHandler::Buttons_Delay(Sfx::kWheelTick);
        co_await NextFrame();
    }
    // The last pass of the loop has t below length, so the wheel is set to the exact angle here.
    wheel->rotation = Wrap(target, 360);
    if (std::exchange(spinning, false)) PrizeHandler(itemNumber);
}

void SpinWheel::PrizeHandler(int id) {
    spingtxt->text = SpinText(false);
    PlayState(prizeTextAnim, "1");
    SFXHandler::Buttons(Sfx::kPurchase);
    ShowOnly(prizeObjects, id);
    ++Player().thirdTimeSpin;
    GrantAll(Guard(), WheelPrize(id));
}

/// The ticket is spent, so the prize is owed even if the menu or the game ends before the wheel stops.
void SpinWheel::PayUnfinishedSpin() {
    // PrizeHandler works through the data holder, which may already be gone during shutdown.
    if (std::exchange(spinning, false) && DH::ins()) PrizeHandler(itemNumber);
}

void SpinWheel_Panel::Open() { SetShown(SpinWheel::ins()->panel, true); }

} // namespace ruvo
