/*
 * Keeps the free chest's countdown and asks before a paid chest is bought. IniteTimer has to set
 * the time first; CountDown then lowers it and FreeChestReady tests it.
 */
#include "game/store/ChestTab.h"

#include "game/menu/CA.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

std::string ChestTab::ChestName(int id) {
    if (id == 1) return LH::DC("Silver", "نقره ای");
    return id == 2 ? LH::DC("Golden", "طلایی") : LH::DC("Legandary", "افسانه ای");
}

void ChestTab::IniteTimer(double t) {
    timer = t;
    alerted.Set(timer <= 0);
    ui::SetText(timerTxt, TimerText());
}

void ChestTab::CountDown() {
    // A hidden label is not rewritten on the way down, only once the time is up.
    if (CountDownRealTime(timer) && (IsShown(timerTxt) || timer <= 0)) ui::SetText(timerTxt, TimerText());
}

bool ChestTab::FreeChestReady() const {
    if (timer > 0) Notification::Do(Notification::kFailure, TimerText());
    return timer <= 0;
}

void ChestTab::Offer(int id, int price, bool isCar) {
    // AskToPay is not given the id, so this field alone records which chest the question is about.
    id_temp = id;
    if (!Holder().Gem_BudgetChecker(price, true)) return;
    const std::string question =
        LH::DC(Format("Are you sure you want to buy {} {}?", ChestName(id), isCar ? "Chest" : "chest"),
               Format("آیا از خرید جعبه {} مطمئید؟", ChestName(id)));
    AskToPay(isCar ? CA::kCarChest : CA::kChest, question, price, CA::kGemIcon, isCar);
}

std::string ChestTab::TimerText() const { return timer > 0 ? CF::GetTime(timer) : GetItText(); }

} // namespace ruvo
