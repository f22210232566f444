/*
 * Covers the screen during start-up, scene switches and race starts, with one coroutine for each.
 * All three go through the same opening and closing steps and share one progress value. Start-up
 * and race start move the bar on a timer, whereas a scene switch follows the load itself. Start-up
 * also waits for the player's data, may offer a choice of language, and then sends the player to
 * the right tutorial step.
 */
#include "game/menu/LoadingScreen.h"

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GameManager.h"
#include "game/menu/Nickname.h"
#include "game/menu/RIH.h"
#include "game/menu/TutorialHandler.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/ChangeLanguage_StartGame.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/LH.h"
#include "game/playerdata/SettingsHandler.h"
#include "game/store/AdiveryHandler.h"
#include "platform/Prefs.h"

namespace ruvo {
namespace {

// Seconds.
constexpr float kBeat = 0.1f, kStagePause = 0.2f, kFillTick = 0.01f;
constexpr float kFillStep = 0.01f;
/// The three routines share the panel, so a new one replaces the one before.
constexpr std::string_view kRoutine = "loading";

// Five entries give a range of 0 to 4.
int DrawIndex(int count) { return CF::GetRandomValue(0, count - 1); }

} // namespace

void LoadingScreen::StartGame() {
    // Once the gate has been passed, a later call only asks for the banner.
    if (firstTime) {
        StopRoutine(kRoutine);
        StartRoutine(Gate(), kRoutine);
    }
    ReqBanner();
}

void LoadingScreen::SwitchMap(int mapId) {
    StopRoutine(kRoutine);
    StartRoutine(Switch(mapId), kRoutine);
    const GameManager* game = GameManager::ins();
    // No banner is asked for in a league or versus race. Without a game manager it is.
    if (!game || !(game->onLeagueMode || game->onVersusMode)) ReqBanner();
}

void LoadingScreen::StartRace(std::function<void(bool)> completion) {
    StopRoutine(kRoutine);
    StartRoutine(RaceStart(std::move(completion)), kRoutine);
    ReqBanner();
}

void LoadingScreen::ResetGame() {
    // Set before the load, so that the menu's next `StartGame` finds it and runs the gate.
    firstTime = true;
    Scenes::Load(kMenuScene);
}

Routine LoadingScreen::Gate() {
    onLoading = true;
    if (auto* bar = RIH::ins()) bar->Active(false);
    Open();
    co_await RealSeconds(kBeat);
    GetTips();
    co_await FillStage(LH::DC("Initialize Menu...", "مقداردهی منو"), 0.3f);
    co_await FillStage(LH::DC("Initialize Cars...", "مقداردهی ماشین ها"), 0.6f);
    co_await RealSeconds(kBeat);
    co_await FillStage(LH::DC("Checking Connections...", "برسی ارتباط با اینترنت"), 0.8f);
    co_await FillUp();
    // Where nothing can be saved the start goes no further, and says why in place of the tip.
    while (!DH::ins() || !DH::ins()->gotData || !DH::ins()->firstSave) {
        if (const std::string fault = DH::ins() ? DH::ins()->SaveFault() : ""; !fault.empty()) {
            ui::SetText(tipsTxt, fault);
        }
        co_await RealSeconds(kBeat);
    }

    // The wait above ends only when `DH` exists, so the code below uses it unchecked. The flag
    // must drop before the language choice, because its rise afterwards is how a restart is
    // noticed.
    firstTime = false;
    // The reference is tested again on each frame of the wait, as the dialog may be gone by then.
    const Ref<ChangeLanguage_StartGame> choice = ChangeLanguage_StartGame::ins();
    if (choice && choice->offerAtStart && DH::ins()->firstTime && !DH::ins()->DoneTutorial()) {
        choice->Do(true, LH::StoredLanguage());
        while (choice && choice->IsOpen()) co_await NextFrame();
        // The panel stays up and `onLoading` stays set, ready for the next run of the gate.
        if (firstTime) co_return; // the other language was chosen, and the menu starts again in it
    }
    Close();
    if (auto* bar = RIH::ins()) bar->Active(HasNickname());
    RouteTutorial();
}

void LoadingScreen::RouteTutorial() {
    if (DH::ins()->DoneTutorial()) return TutorialHandler::Set(TutorialStep::kFinished);
    auto* tutorial = TutorialHandler::ins();
    if (!tutorial) return;
    // A player who left during the mission also goes back to the race step. The controller setting
    // is written and applied before that step begins.
    if (TutorialHandler::Get(TutorialStep::kRace) || TutorialHandler::Get(TutorialStep::kMission)) {
        platform::Prefs::SetInt("Controller", 0);
        if (auto* settings = SettingsHandler::ins()) settings->IniteController();
        TutorialHandler::Set(TutorialStep::kRace);
        tutorial->Handler_1();
    } else {
        tutorial->ResumeInMenu();
    }
}

Routine LoadingScreen::Switch(int mapId) {
    Open();
    GetTips();
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(mapId);
    // Activation is held back until the bar has been drawn full.
    load->allowActivation = false;
    while (!load->isDone) {
        // Progress is measured against `kReady`, so half of that value shows as 50%.
        const float amount = Clamp01(load->progress / SceneLoad::kReady);
        ShowProgress(amount);
        ui::SetText(statusTxt, Format("{:.0f}%", amount * 100));
        if (load->progress >= SceneLoad::kReady) load->allowActivation = true;
        co_await NextFrame();
    }
    Close();
    const bool unfinished = DH::ins() && !DH::ins()->DoneTutorial();
    // The handler is looked up after the load, so this is the one present in the new scene.
    if (auto* tutorial = TutorialHandler::ins(); tutorial && unfinished && mapId == kMenuScene)
        tutorial->ResumeInMenu();
}

Routine LoadingScreen::RaceStart(std::function<void(bool)> completion) {
    Open();
    co_await RealSeconds(kBeat);
    GetTips();
    co_await FillStage(LH::DC("Initialize Race", "مقداردهی مسابقه"), 0.3f);
    co_await FillStage(LH::DC("Initialize Cars...", "جایگذاری ماشین ها"), 0.75f);
    co_await FillUp();
    // Called while the panel still covers the screen, so the race can be set up out of sight.
    if (completion) completion(true);
    Close();
}

Routine LoadingScreen::FillStage(std::string status, float limit) {
    ui::SetText(statusTxt, std::move(status));
    // Filling goes on from where the last stage ended, and stops up to one step past the limit. A
    // stage whose limit is already passed changes the text and pauses.
    while (fillValue_ <= limit) {
        ShowProgress(fillValue_ + kFillStep);
        co_await RealSeconds(kFillTick);
    }
    co_await RealSeconds(kStagePause);
}

Routine LoadingScreen::FillUp() {
    ui::SetText(statusTxt, LH::DC("Loading...", "در حال بارگذاری"));
    co_await RealSeconds(kBeat);
    ShowProgress(1);
    co_await RealSeconds(kBeat);
}

void LoadingScreen::Open() {
    if (bg) bg->sprite = At(sprites, DrawIndex(Count(sprites)));
    // The value must return to 0 here, or the next stages would find their limits already reached.
    ShowProgress(0);
    ui::SetText(statusTxt, "...");
    ui::SetText(tipsTxt, "...");
    SetShown(panel, true);
}

void LoadingScreen::Close() {
    SetShown(panel, false);
    // Takes down the banner requested by the public method that started the routine.
    DestroyBanner();
    onLoading = false;
}

void LoadingScreen::ShowProgress(float amount) {
    fillValue_ = amount;
    if (fill) fill->SetFill(amount);
}

void LoadingScreen::GetTips() { ui::SetText(tipsTxt, Tips()); }

// The English list sets the range for both languages, so the Persian one must be at least as long.
// Any extra Persian tips are not drawn.
std::string LoadingScreen::Tips() const { return At(LH::IsFa() ? fa_tips : en_tips, DrawIndex(Count(en_tips))); }

void LoadingScreen::ReqBanner() { AdiveryHandler::Banner_Show(); }
void LoadingScreen::DestroyBanner() { AdiveryHandler::Banner_Hide(); }

} // namespace ruvo
