/*
 * Shows one reward's state and pays it out on a tap. Both setup and a claim end in Initialize,
 * which derives the mark, the badge and the animation from the claimed flag and the XP.
 */
#include "game/store/Pass_Item.h"

#include "engine/ui/Animator.h"
#include "game/menu/TutorialHandler.h"
#include "game/store/Pass.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

void Pass_Item::Initialize(bool c, int index) {
    id = index;
    claimed = c;
    SetShown(claimedObj, claimed);
    alerted.Set(CanClaim());
    // The animator starts from this state whenever the screen opens.
    anim->defaultState = CanClaim() ? "0" : "2";
    anim->SwitchTo(anim->defaultState);
    // Counts reached cells of the pass track too, even when the player does not have the pass.
    if (claimed || Pass::XP() < xp) return;
    ++Pass::ins()->hasReward;
    if (auto* tutorial = TutorialHandler::ins()) tutorial->Handler_Season();
}

bool Pass_Item::CanClaim() const { return !claimed && Pass::XP() >= xp && (!isPass || Player().sp.havePass); }

void Pass_Item::OnPointerClick() {
    if (isPass && !Player().sp.havePass) return Notification::Success(Msg::kNeedPass);
    if (claimed) return Notification::Failure(Msg::kAlreadyClaimed);
    if (Pass::XP() < xp) return Notification::Failure(Msg::kNeedMoreXp);
    Reward::OfPassItem(type, value).Grant(Guard());
    // Initialize does not count a claimed cell, so the count has to drop here.
    --Pass::ins()->hasReward;
    Initialize(true, id);
    // Has to follow Initialize, which switches the animator to "2" and would cut this state off.
    anim->Play("1");
    Holder().SP_Claim(isPass, id);
}

} // namespace ruvo
