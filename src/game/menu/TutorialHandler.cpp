/*
 * Runs the tutorial as a chain of hint panels. A Handler method opens a hint through Request, and
 * the hint's close button leads to Dismiss, which closes it and picks the next step by id. Hints
 * up to MissionDone belong to the driving part and go on in AfterRaceHint; the rest go on in
 * AfterMenuHint. The step kept in the preferences lets ResumeInMenu take up the chain later, while
 * one-time hints use save flags instead. OnTut and the time scale are shared state that Request
 * sets and Close puts back.
 */
#include "game/menu/TutorialHandler.h"

#include "engine/core/Time.h"
#include "game/gameplay/FreeRideHandler.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/Gameplay_PanelHandler.h"
#include "game/gameplay/ModeHandler.h"
#include "game/menu/ChangeNameHandler.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/PanelsHandler.h"
#include "game/menu/RIH.h"
#include "game/menu/Tutorial_Helper.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/LH.h"
#include "game/playerdata/Notification.h"
#include "game/store/DailyLogin.h"
#include "game/store/Inventory.h"
#include "game/store/Pass.h"
#include "game/store/Shop_SpecialOffer.h"
#include "platform/Prefs.h"

namespace ruvo {
namespace {

// The first race and mission.
constexpr int kCar = 52, kRainy = 2;
constexpr int kMissionMarker = 0, kFreight = 1;
constexpr float kCargoHintDelay = 1.5f; // real seconds

/// The control schemes below this one steer by touch.
constexpr int kTiltScheme = 2;

void ShowPanel(int id) {
    if (auto* panels = PanelsHandler::ins()) panels->Do(id);
}

} // namespace

bool TutorialHandler::Get(std::string_view step) { return platform::Prefs::GetString(kTutorialStepKey) == step; }
void TutorialHandler::Set(std::string_view step) { platform::Prefs::SetString(kTutorialStepKey, step); }

// Clears the pointers and the control choice left by an earlier hint, so a caller that wants
// either must show it after this call. An id out of range changes nothing, not even the time
// scale.
void TutorialHandler::Request(int id, float timeScale) {
    if (!InRange(tuts, id)) return;
    if (auto* offer = Shop_SpecialOffer::ins()) offer->Active(false, 0);
    if (auto* helper = Tutorial_Helper::ins()) {
        helper->Tut_1();
        SetShown(helper->ControllerPanel, false);
    }
    ShowOnly(tuts, id);
    OnTut = true;
    Time::SetScale(timeScale);
}

// Only tests the flag. Dismiss is what sets it, so a hint that is shut through Close alone can
// come up again.
void TutorialHandler::RequestOnce(int id, float timeScale) {
    if (!CF::GetSave(id)) Request(id, timeScale);
}

void TutorialHandler::RequestWithPointers(int id, std::initializer_list<int> pointers) {
    // At a scale of 0.02, one real second moves the game on by 0.02 seconds, which leaves time to
    // read while driving.
    Request(id, kSlowMotion);
    auto* helper = Tutorial_Helper::ins();
    if (!helper) return;
    for (const int pointer : pointers) helper->Tut_1_Do(pointer);
}

// Neither sets a save flag nor takes the next step; that is left to Dismiss. The time scale
// returns to 1 whatever it was before the hint.
void TutorialHandler::Close(int id) {
    SetShown(At(tuts, id).Get(), false);
    if (auto* helper = Tutorial_Helper::ins()) helper->Tut_1();
    OnTut = false;
    Time::SetScale(1);
}

bool TutorialHandler::GetPanelActive(int id) const { return IsShown(At(tuts, id).Get()); }

void TutorialHandler::Dismiss(int id) {
    // The helper hides the control choice and calls Close itself, so this hint ends here with no
    // flag and no next step.
    if (auto* helper = Tutorial_Helper::ins(); helper && id == Hint::Controls) return helper->Tut_2_1_Close();
    Close(id);
    // The guided chain, ids 0 to 14, is tracked by the stored step and gets no flags. RaceWon, id
    // 4, is therefore not saved and goes to AfterRaceHint, while Season, id 20, is saved and goes
    // to AfterMenuHint.
    if (id >= Hint::LeagueUnlock && id != Hint::Controls) CF::SetSave(id);
    id <= Hint::MissionDone ? AfterRaceHint(id) : AfterMenuHint(id);
}

void TutorialHandler::AfterRaceHint(int id) {
    if (auto* gp = GP::ins(); gp && id == Hint::Welcome) gp->DoStuff();
    if (id == Hint::RaceWon) StartFreightMission();
    if (auto* pause = Gameplay_PanelHandler::ins(); pause && id == Hint::MissionDone) pause->MainMenu();
}

// An id without a case just closes. BuyCar is one of them, so the chain rests there until
// Handler_12 is called.
void TutorialHandler::AfterMenuHint(int id) {
    switch (id) {
    case Hint::Menu: return Handler_9();
    case Hint::MenuRewards: return Handler_10();
    case Hint::MenuGarage: ShowPanel(MenuPanel::Garage); return Handler_11();
    case Hint::Nickname: return Handler_13_ActiveName();
    case Hint::Ready: ShowPanel(MenuPanel::Modes); return Handler_14();
    case Hint::Modes: return Handler_15();
    case Hint::FreeRide:
        if (auto* ride = FreeRideHandler::ins()) ride->FreeRideOffline(kDrivingScene);
        return;
    case Hint::Inventory:
        if (auto* inventory = Inventory::ins()) inventory->OpenInventory();
        return;
    case Hint::Season:
        if (auto* pass = Pass::ins()) pass->Active(true);
        return;
    case Hint::Quests:
        if (auto* login = DailyLogin::ins()) login->OpenPanel(0);
        return;
    }
}

// Any step other than these two leaves the menu as it is.
void TutorialHandler::ResumeInMenu() {
    if (Get(TutorialStep::kTour)) Handler_8();
    if (Get(TutorialStep::kNickname)) Handler_12();
}

void TutorialHandler::Handler_1() {
    if (GameManager* game = GameManager::ins()) {
        game->CurrentCar = kCar;
        // Starts from the current match details, so what is not replaced below keeps its value.
        LeagueRaceData race = GameManager::MatchDetails();
        race.mapId = kMap;
        race.weather = kRainy;
        race.lap = 1;
        game->SetLeagueRaceData(race);
        game->SetMode(GameModeType::tutorial);
        game->opponentsName = {LH::DC("ZigZag", "تندرو")};
    }
    if (auto* loading = LoadingScreen::ins()) loading->SwitchMap(kDrivingScene);
    // Leaves a hint open during loading; Tutorial_Helper::OnStart shows the trigger volumes only
    // if it finds one.
    Request(Hint::Welcome, 1);
}

void TutorialHandler::Handler_2() {
    using namespace TutorialPointer;
    RequestWithPointers(Hint::Driving, {Left, Right, Gas, Brake, Position});
}

void TutorialHandler::Handler_2_1() {
    Request(Hint::Controls, kSlowMotion);
    // Has to follow Request, which hides this same panel.
    if (auto* helper = Tutorial_Helper::ins()) helper->Tut_2_1_Do();
}

void TutorialHandler::Handler_3() { RequestWithPointers(Hint::Nitro, {TutorialPointer::Nitro}); }

void TutorialHandler::Handler_4() {
    RequestWithPointers(Hint::Handbrake, {TutorialPointer::Handbrake});
    // Stored schemes 0 and 1 give the first wording, 2 and above the second.
    ShowOnly(handBrake, platform::Prefs::GetInt("Controller") < kTiltScheme ? 0 : 1);
}

void TutorialHandler::Handler_5() {
    // Puts the trigger volumes away before the win is announced, so that they open no more driving
    // hints.
    if (auto* helper = Tutorial_Helper::ins()) helper->DeactiveTrigger();
    Request(Hint::RaceWon, 1);
}

void TutorialHandler::StartFreightMission() {
    auto* modes = ModeHandler::ins();
    if (!modes) return;
    modes->ForceSet(kMissionMarker, kFreight);
    modes->ForceStart(kMissionMarker);
    // The delay runs in real seconds, so the game's time scale does not stretch it.
    CallAfter(RealSeconds(kCargoHintDelay), [this] { Request(Hint::Cargo, kSlowMotion); });
}

void TutorialHandler::Handler_8() {
    if (auto* name = ChangeNameHandler::ins()) name->CancelButton(false);
    // The top bar waits for the player's name, but this step points at the money and gold on it.
    if (auto* bar = RIH::ins()) bar->Active(true);
    Request(Hint::Menu, 1);
}

void TutorialHandler::Handler_9() {
    Request(Hint::MenuRewards, 1);
    if (auto* helper = Tutorial_Helper2::ins()) helper->FA_Stuff();
}

// Opens the name entry instead of the next hint. The chain goes on in Handler_12_Do, once a name
// is chosen.
void TutorialHandler::Handler_13_ActiveName() {
    auto* name = ChangeNameHandler::ins();
    if (!name) return;
    name->CancelButton(false);
    name->Active(true);
}

void TutorialHandler::Handler_12() {
    // The name is asked after the purchase has been shown off: a message about it, still open, gives way.
    if (auto* message = Notification::ins()) message->Close();
    Request(Hint::Nickname, 1);
}

void TutorialHandler::Handler_12_Do() {
    if (auto* name = ChangeNameHandler::ins()) SetShown(name->namePanel, false);
    // While waiting for the hint the player may have gone on to the paint shop, whose camera and previews must end.
    if (auto* panels = PanelsHandler::ins(); panels && panels->curId == MenuPanel::Customize) panels->BackButton();
    ShowPanel(MenuPanel::Main);
    // From here ResumeInMenu no longer matches, although Ready, Modes and FreeRide are still to
    // come: a player who leaves during those hints is not brought back to them.
    Set(TutorialStep::kFinished);
    if (DH* dh = DH::ins()) dh->SetTutorial();
    Handler_13();
}

// Holds the season's hint back until the main panel is in view, a pass reward waits and the quests
// hint has been dismissed. A helper that does not exist counts as not busy.
void TutorialHandler::Handler_Season() {
    const auto busy = [](const BusyPanels* helper) { return helper && helper->IsActive(); };
    if (busy(Tutorial_Helper2::ins()) || busy(Tutorial_Helper3::ins())) return;
    const auto* pass = Pass::ins();
    const auto* panels = PanelsHandler::ins();
    const bool rewardWaits = pass && pass->hasReward > 0;
    if (rewardWaits && panels && panels->curId == MenuPanel::Main && CF::GetSave(Hint::Quests))
        RequestOnce(Hint::Season, 1);
}

} // namespace ruvo
