/*
 * Runs the versus search from the start button to the loading of the race. Find checks the budget
 * and starts Find_Do, which counts a few seconds and asks for the players' names; if they arrive,
 * StartRace takes the bet and switches the scene. Until StartRace sets onFound, ResetData can call
 * everything off.
 */
#include "game/gameplay/VersusMatchHandler.h"

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/backend/CheckConnection.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/ModePanelSwitch.h"
#include "game/menu/LoadingScreen.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/LH.h"
#include "game/playerdata/Notification.h"

namespace ruvo {

void VersusMatchHandler::OnStart() { ShowBet(); }

int VersusMatchHandler::Bet() const { return At(DH::ins()->gameData.versus_betCost, betId); }

void VersusMatchHandler::ShowBet() { ui::SetText(cost_txt, Format("{}", Bet())); }

void VersusMatchHandler::SetBet(int id) {
    GameManager::ins()->betId = betId = id;
    ShowBet();
    // This flips the panel, so a choice made while it is open closes it.
    BetPanel();
}

void VersusMatchHandler::BetPanel() { SetShown(betPanel, opened = !opened); }

void VersusMatchHandler::Find() {
    // Presses are ignored once an opponent is found and while the button is still playing its
    // animation. During a search a press cancels.
    if (onFound || (findBtnAnim && findBtnAnim->Progress() < kNearlyPlayed)) return;
    if (onProggress) return ResetData();
    if (!DH::ins()->BudgetChecker(Bet(), true)) return;

    if (opened) BetPanel();
    ShowSearching(true);
    GameManager::ins()->betId = betId;
    StartRoutine(Find_Do());
}

void VersusMatchHandler::ResetData() {
    if (!onProggress || onFound) return;
    // Stopping the routines does not recall a request for names already sent. The new number makes
    // its late answer count for nothing.
    ++search_;
    StopAllRoutines();
    ShowSearching(false);
}

void VersusMatchHandler::ShowSearching(bool searching) {
    onProggress = searching;
    if (betBtn) betBtn->interactable = !searching;
    ui::SetText(finding_txt, searching ? LH::DC("CANCEL", "لغو") : LH::DC("START RACE", "شروع مسابقه"));
    ui::SetText(counter_txt, "");
    PlayState(findBtnAnim, searching ? "0" : "1");
}

Routine VersusMatchHandler::Find_Do() {
    // With 4 steps the counter shows 00 to 03, one each second.
    const int steps = CF::GetRandomValue(3, 6);
    for (int k = 0; k < steps; ++k) {
        ui::SetText(counter_txt, Format("{:02}", k));
        if (auto* monitor = CheckConnection::ins()) monitor->FastCheckInternet([](bool, bool) {}, false);
        co_await Seconds(1);
    }
    // The number is copied when the request goes out. If it was 2 and a cancel has made it 3, the
    // answer returns without touching a newer search.
    DH::ins()->GetPlayersName(WhileAlive([this, search = search_](bool loaded, int message) {
        if (search != search_) return;
        if (!loaded) Notification::Failure(message);
        // The shop is in reach during the search, so the coins may be gone by now.
        if (!loaded || !DH::ins()->BudgetChecker(Bet(), true)) return ResetData();
        StartRoutine(StartRace());
    }));
}

Routine VersusMatchHandler::StartRace() {
    // Set before the coins are taken, so that from here on neither Find nor ResetData can cancel.
    onFound = true;
    ui::SetText(finding_txt, LH::DC("FOUND RACER...", "حریف پیدا شد"));
    DH::ins()->Versus_cost(betId);

    GameManager& game = *GameManager::ins();
    game.SetLeagueRaceData(GameManager::MatchDetails());
    game.leagueData.lap = CF::GetRandomValue(1, 2);
    game.SetMode(GameModeType::versus_race);
    game.opponentsName = {DH::ins()->GetRandomAIName()};
    co_await Seconds(1);
    ui::SetText(finding_txt, LH::DC("STARTING...", "شروع..."));
    co_await Seconds(0.5f);
    game.onVersusMode = true;
    LoadingScreen::ins()->SwitchMap(kDrivingScene);
}

} // namespace ruvo
