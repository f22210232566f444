/*
 * Keeps two indices into `avatars`, the previewed and the saved one. A tap moves only the first;
 * `Save` copies it into the second once the budget allows and passes it to the player data and a
 * league match, while `Cancel` returns the preview to the saved one.
 */
#include "game/menu/ChangeAvatar.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/League_MatchHandler.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/Notification.h"

namespace ruvo {
namespace {

void MoveInto(Object* mark, Object* cell) {
    if (mark && cell) mark->SetParent(cell, false);
}

} // namespace

void ChangeAvatar::Initialize(int curAvatar, const std::string& price) {
    currentAvatar = InRange(avatars, curAvatar) ? curAvatar : 0;
    ui::SetText(priceTxt, CF::Comma(price));
    Do();
}

void ChangeAvatar::OpenPanel() {
    SetShown(avatarPanel, true);
    Do();
}

void ChangeAvatar::Do(int id) {
    // A second tap on the same avatar does not replay the animation. As `tempAvatar` starts at -1,
    // the first preview of avatar 0 still gets through.
    if (id == tempAvatar || !InRange(avatars, id)) return;
    tempAvatar = id;
    if (profileIcon) profileIcon->sprite = avatars[id];
    MoveInto(selectObj, At(itemsPos, id));
    PlayState(selectAnim, "1");
}

void ChangeAvatar::Do() {
    Do(currentAvatar);
    MoveInto(saveObj, At(itemsPos, currentAvatar));
}

void ChangeAvatar::Save() {
    DH& dh = *DH::ins();
    if (!dh.BudgetChecker(dh.gameData.changeAvatarCost, false)) return;
    currentAvatar = tempAvatar;
    // The preview is already on this avatar, so only the saved mark moves.
    Do();
    dh.SetLeagueAvatar(currentAvatar);
    if (auto* match = League_MatchHandler::ins()) match->SetPlayerAvatar(currentAvatar);
    SetShown(avatarPanel, false);
    Notification::Success(Msg::kAvatarChanged);
}

void ChangeAvatar::Cancel() {
    SetShown(avatarPanel, false);
    Do();
}

} // namespace ruvo
