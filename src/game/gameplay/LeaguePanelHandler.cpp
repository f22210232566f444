/*
 * Moves the menu between the main screen and the league panel behind a fade. Switch starts the
 * routine and isOnProgress turns away further switches until it ends. Losing the connection cuts a
 * running switch short and leads back to the main screen.
 */
#include "game/gameplay/LeaguePanelHandler.h"

#include "engine/ui/Animator.h"
#include "game/gameplay/League_MatchHandler.h"
#include "game/menu/CharacterControll.h"
#include "game/menu/Leaderboard.h"
#include "game/menu/PanelsHandler.h"
#include "game/menu/TutorialHandler.h"
#include "game/menu/UnlockMsgHandler.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/Notification.h"
#include "game/store/CafePayment.h"

namespace ruvo {

void LeaguePanelHandler::OnStart() { SetShown(accountDataNote, CafePayment::IsIran()); }

void LeaguePanelHandler::Switch(bool open) {
    // Only opening has to pass the entry check; closing is refused just while another switch runs.
    if (isOnProgress || (open && !MayEnterOnlineMode(UnlockMsgHandler::kLeague, disconnectPanel))) return;
    switching_ = StartRoutine(Switching(open));
}

Routine LeaguePanelHandler::Switching(bool open) {
    isOnProgress = true;
    onLeaguePanel = open;
    if (open) {
        ShowTopBar(false);
        if (auto* mechanic = CharacterControll::ins()) mechanic->SetLeague();
    }
    co_await FadeIn();

    // The objects are swapped between the two fades, so the change itself stays hidden.
    SetShown(leagueObj, open);
    SetShown(mainObj, !open);
    if (auto* tutorial = TutorialHandler::ins(); tutorial && !CF::GetSave(Hint::League)) tutorial->Handler_League();
    if (open) Force_AnimHandler();
    if (auto* board = Leaderboard::ins(); board && !open) board->ClosePanel();
    co_await FadeOut();

    if (open) {
        ReqBanner();
    } else {
        if (auto* panels = PanelsHandler::ins()) panels->Do(MenuPanel::Modes);
        ShowTopBar(true);
    }
    isOnProgress = false;
}

void LeaguePanelHandler::DisconnectPanel(bool connected) {
    SetShown(disconnectPanel, !connected);
    if (!connected) Disconnect();
}

void LeaguePanelHandler::Disconnect() {
    // onLeaguePanel is set as soon as opening starts, so a loss during the fade is handled too.
    if (!onLeaguePanel) return;
    switching_.Stop();
    // The stopped routine never reaches its own reset; without this line the Switch below would
    // return at once.
    isOnProgress = false;
    if (auto* search = League_MatchHandler::ins()) search->ResetData();
    Switch(false);
    Notification::Failure(Msg::kDoNotMinimize);
}

void LeaguePanelHandler::AnimHandler() {
    const Animator* first = At(anim, 0);
    // The first animator stands for all: a new round waits until it has nearly finished.
    if (!first || first->Progress() < kNearlyPlayed) return;
    // Rounds alternate between the states "1" and "2"; Force_AnimHandler starts over at "1"
    // without waiting.
    animName_ = animName_ == "1" ? "2" : "1";
    PlayAll();
}

void LeaguePanelHandler::Force_AnimHandler() {
    animName_ = "1";
    PlayAll();
}

void LeaguePanelHandler::PlayAll() {
    for (Animator* animator : anim) PlayState(animator, animName_);
}

} // namespace ruvo
