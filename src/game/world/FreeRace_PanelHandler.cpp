/*
 * Carries a challenge from its panel to the start of the race. Show opens a panel and its
 * countdown; Request then waits for the opponent's answer, while Accept takes an invitation whose
 * sender has already agreed. Both ways pass MayCommit, then Commit and, after a pause, StartRace.
 * `accepted` outlives the routines and keeps new offers away.
 */
#include "game/world/FreeRace_PanelHandler.h"

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Markup.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/ModeHandler.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/LH.h"
#include "game/playerdata/SFXHandler.h"

namespace ruvo {

namespace {

constexpr float kOfferSeconds = 10, kVerdictSeconds = 3;
constexpr int kRequestQuest = 3, kInvitationQuest = 4;

// Rounded down: a reward of 1001 makes a stake of 500.
int Stake() { return DH::ins()->gameData.FreeRaceReward / 2; }

std::string Quoted(const Car_Spec& car) { return "'" + ui::Verbatim(car.Name) + "'"; }

} // namespace

bool FreeRace_PanelHandler::IC_IsActive() { return ins() && IsShown(ins()->inc.panel); }
bool FreeRace_PanelHandler::RQ_IsActive() { return ins() && IsShown(ins()->req.panel); }

bool FreeRace_PanelHandler::WantsToRace(int model) {
    constexpr int kOutclassedPercent = 10, kMatchedPercent = 75;
    const DH& data = *DH::ins();
    // An equal class counts as matched: 2 against the player's 2 agrees in 75 of 100 draws, 1
    // against 2 in 10.
    const bool outclassed = data.GetCarClassTypeNumber(model) < data.GetCarClassTypeNumber();
    return CF::GetRandomValue(outclassed ? kOutclassedPercent : kMatchedPercent);
}

void FreeRace_PanelHandler::Income_Initialize(bool con, const CarSpecPtr& o) {
    if (accepted || !o || o == req.opponent) return;
    Show(inc, con, o, LH::DC(Quoted(*o) + " Requested a race ", "درخواست مسابقه از طرف " + Quoted(*o)));
}

void FreeRace_PanelHandler::Request_Initialize(bool con, const CarSpecPtr& o) {
    if (accepted || !o || o == inc.opponent) return;
    ui::SetText(req_buttonTxt, LH::DC("REQUEST", "درخواست مسابقه"));
    Show(req, con, o, LH::DC("Do You Want To Race With ", "درخواست مسابقه به ") + Quoted(*o));
}

void FreeRace_PanelHandler::Show(Challenge& challenge, bool shown, const CarSpecPtr& opponent,
                                 std::string description) {
    // A panel already on show keeps its opponent, texts and remaining time when another car is
    // reported.
    if (shown && !IsShown(challenge.panel)) {
        const GameData& content = DH::ins()->gameData;
        challenge.opponent = opponent;
        challenge.timer = kOfferSeconds;
        ui::SetText(challenge.carModel, At(content.CarName, opponent->carId));
        ui::SetText(challenge.betText, Format("{}", Stake()));
        ui::SetText(challenge.desc, std::move(description));
        ui::SetText(challenge.reward, Format("{}", content.FreeRaceReward));
        SFXHandler::Buttons(Sfx::kInvitation);
    }
    SetShown(challenge.panel, shown);
}

void FreeRace_PanelHandler::OnFrame() {
    CountDown(req);
    CountDown(inc);
}

void FreeRace_PanelHandler::CountDown(Challenge& challenge) {
    // Zero means idle, so the panel is dismissed once, on the frame that reaches it. For a verdict
    // the bar starts at 3 / 10 = 0.3.
    if (challenge.timer <= 0) return;
    challenge.timer -= Time::Delta();
    if (challenge.timerImg) challenge.timerImg->SetFill(challenge.timer / kOfferSeconds);
    if (challenge.timer <= 0) Dismiss(challenge);
}

void FreeRace_PanelHandler::Dismiss(Challenge& challenge) {
    challenge.timer = 0;
    SetShown(challenge.panel, false);
}

void FreeRace_PanelHandler::ForceToClosePanel() {
    Dismiss(req);
    Dismiss(inc);
}

// OnRace keeps a second press, or the other panel's button, from committing again, so callers must
// test this before they raise their own flag.
bool FreeRace_PanelHandler::MayCommit() const { return !OnRace() && DH::ins()->BudgetChecker(Stake(), true); }

void FreeRace_PanelHandler::Commit(const Challenge& challenge) {
    accepted = true;
    final_opponent = challenge.opponent;
    SFXHandler::Buttons(Sfx::kOffer);
    DH::ins()->FreeRace_cost();
}

void FreeRace_PanelHandler::Request() {
    if (!req.opponent || !MayCommit()) return;
    ui::SetText(req_buttonTxt, LH::DC("REQUESTING...", "در انتظار تایید"));
    onRequest = true;
    // The full ten seconds outlast the wait of at most six in AwaitAnswer, so the countdown does
    // not hide the panel before the verdict.
    req.timer = kOfferSeconds;
    Dismiss(inc);
    StartRoutine(AwaitAnswer());
}

Routine FreeRace_PanelHandler::AwaitAnswer() {
    co_await Seconds(static_cast<float>(CF::GetRandomValue(2, 6)));
    // The shop is within reach meanwhile, and the stake may have been spent there.
    if (WantsToRace(req.opponent->carId) && DH::ins()->BudgetChecker(Stake(), true)) {
        DH::ins()->SetDailyQuest(kRequestQuest, 1);
        Commit(req);
    }
    // Commit is what sets `accepted`, so an unwilling driver and a stake that is gone both read as
    // a refusal.
    ui::SetText(req_buttonTxt, accepted ? LH::DC("ACCEPTED", "تایید شد") : LH::DC("REFUSED", "رد شد!"));
    req.timer = kVerdictSeconds;
    co_await Seconds(kVerdictSeconds);
    if (accepted) StartRace();
    // After a refusal this clears the way for another request; after a yes, `accepted` still holds
    // OnRace.
    onRequest = false;
}

void FreeRace_PanelHandler::Accept() {
    if (!inc.opponent || !MayCommit()) return;
    onIncome = true;
    // Equal to the wait in AwaitStart, so the panel closes as the race begins.
    inc.timer = kVerdictSeconds;
    Dismiss(req);
    Commit(inc);
    StartRoutine(AwaitStart());
}

Routine FreeRace_PanelHandler::AwaitStart() {
    co_await Seconds(kVerdictSeconds);
    StartRace();
    onIncome = false;
    DH::ins()->SetDailyQuest(kInvitationQuest, 1);
}

void FreeRace_PanelHandler::StartRace() {
    GameManager& game = *GameManager::ins();
    game.onFreeRace = true;
    // `mapId` is read after this call, so the order decides which map ForceStart gets.
    game.SetLeagueRaceData(GameManager::MatchDetails());
    ModeHandler::ins()->ForceStart(game.leagueData.mapId);
}

} // namespace ruvo
