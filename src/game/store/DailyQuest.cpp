/*
 * Draws the quest rows and pays out finished quests. Progress lives in the player data: `DH`
 * changes it and calls `Initialize(id)` to redraw the row, and a claim takes the same way back.
 */
#include "game/store/DailyQuest.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

void DailyQuest_Item::Initialize(double fill, bool claimed, int questId) {
    id = questId;
    const bool complete = fill >= maxFil;
    const bool claimable = complete && !claimed;
    Owner().SetActive(!(complete && claimed));
    claimButton->interactable = claimable;
    // `alerted` still holds the state of the previous draw, so the notice appears only when the
    // quest becomes claimable and not on each redraw after that. It has to be read before the
    // `Set` below.
    if (claimable && !alerted) Notification::Success(Msg::kQuestAchieved);
    alerted.Set(claimable);

    resIcon->sprite = At(resSprites, static_cast<int>(type));
    fillImg->SetFill(static_cast<float>(fill / maxFil));
    fillTxt->text = id == kDistanceQuest ? Format("{:.2f}/{}", fill, maxFil) : Format("{}/{}", fill, maxFil);
    rewardTxt->text = std::to_string(reward);
    xpText->text = std::to_string(xp);
}

void DailyQuest_Item::OnPointerClick() {
    if (claimButton->interactable) Claim();
}

void DailyQuest_Item::Claim() {
    const bool coins = type == RewardType::coin;
    // One of the two amounts is always 0; the experience is paid with either.
    Holder().AddResource(Guard(), coins ? reward : 0, coins ? 0 : reward, xp);
    // Marking the quest redraws its row with the button disabled, so another click pays nothing.
    Holder().DailyQuest_Claimed(id);
}

void DailyQuest::Initialize(double remaining) {
    timer = remaining;
    // The reset comes back here with a full day and draws the rows then.
    if (timer <= 0) return Holder().ResetDailyQuest();
    for (int id = 0; id < Count(lists); ++id) Initialize(id);
}

void DailyQuest::Initialize(int id) {
    const PD_DailyQuest& quests = Player().dailyQuest;
    if (DailyQuest_Item* row = At(lists, id)) row->Initialize(At(quests.list, id), At(quests.claimed, id), id);
}

void DailyQuest::OnFrame() {
    if (!CountDownRealTime(timer) || !IsShown(panel)) return;
    const std::string left = CF::GetTime(timer);
    LH::DC(timerTxt, "Remaining Time : " + left, "زمان باقی مانده : " + left, true);
}

} // namespace ruvo
