/*
 * Runs the league search as a chain of steps: a press takes fuel and asks for the players' names,
 * InitializePlayers shows a counted search and the race, SendStake asks the server,
 * FindOpponentsCar draws the cars, and InitializePlayers_Handler fills in the racers and loads the
 * driving scene. ResetData ends a search from outside that chain: it raises search_, which
 * silences answers wrapped by WhileSearching, stops the named routines and starts ResetAllData to
 * restore the panel. The flags onFinding and isReset decide whether a press starts a search,
 * cancels it or does nothing.
 */
#include "game/gameplay/League_MatchHandler.h"

#include "engine/core/Format.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Markup.h"
#include "game/backend/CheckConnection.h"
#include "game/backend/player_stat.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LeagueGasHandler.h"
#include "game/gameplay/LeagueHandler.h"
#include "game/gameplay/ModePanelSwitch.h"
#include "game/gameplay/OpponentOrder.h"
#include "game/menu/LoadingScreen.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/Client.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/LH.h"
#include "game/playerdata/Notification.h"
#include "game/playerdata/Packs.h"
#include "game/store/AdiveryHandler.h"
#include "game/store/Shop_CarBoxHandler.h"

namespace ruvo {

namespace {

// The routines that a cancel stops. The drawing of the opponents goes on: a race that the server has agreed to
// starts, unless the cancel comes while the names are being drawn.
constexpr std::string_view kSearch = "InitializePlayers", kStart = "InitializePlayers_Handler", kReset = "ResetAllData";

void SetSprite(ui::Image* image, ui::Sprite sprite) {
    if (image) image->sprite = std::move(sprite);
}

} // namespace

// The flag lives in GameManager, so a reward earned earlier still shows its mark when this handler
// starts again.
void League_MatchHandler::OnStart() { SetShown(doubleNitroObject, GameManager::ins()->doubleNitro); }

void League_MatchHandler::FindOpponents() {
    // The same button starts and cancels, so a press is dropped until its last animation is nine
    // tenths played.
    if (startRaceButtonAnim && startRaceButtonAnim->Progress() < kNearlyPlayed) return;
    if (onFinding) {
        // After a cancel isReset stays false until ResetAllData has run to its end, and a press
        // that comes during a search is ignored while it is false.
        if (isReset) Cancel();
        return;
    }
    if (!DH::ins()->UseGas()) return Notification::Failure(Msg::kNotEnoughFuel);
    DH::ins()->GetPlayersName(
        WhileSearching([this](bool loaded, int message) { loaded ? BeginSearch() : Notification::Failure(message); }));
}

void League_MatchHandler::BeginSearch() {
    // onFinding is set only when InitializePlayers starts, so two presses may both be waiting for
    // names. The second answer ends here instead of starting a second search.
    if (onFinding) return;
    // A reset still under way is cut short, so a search begun right after a cancel cannot itself be cancelled.
    StopRoutine(kReset);
    StartRoutine(InitializePlayers(), kSearch);
}

// Clearing onFinding at once lets the next press start a new search without waiting for the reset
// to finish.
void League_MatchHandler::Cancel() {
    onFinding = isReset = false;
    ResetData();
}

void League_MatchHandler::ResetData() {
    // Callbacks hold the number that was current when they were wrapped. One made at 3 finds 4
    // after this line and does nothing, however late its answer comes.
    ++search_;
    StopRoutine(kStart);
    StopRoutine(kSearch);
    StartRoutine(ResetAllData(), kReset);
}

// The pace is staged with fixed waits: a draw of 3 steps counts 00, 01, 02 and takes 0.5 + 3 + 1 =
// 4.5 seconds before the race is shown.
Routine League_MatchHandler::InitializePlayers() {
    onFinding = true;
    SetShown(findingPanelAnim, true);
    PlayState(findingPanelAnim, "1");
    PlayState(startRaceButtonAnim, "1");
    co_await Seconds(0.5f);

    ui::SetText(startRaceTxt, LH::DC("CANCEL", "لغو"));
    const int steps = CF::GetRandomValue(3, 6);
    for (int k = 0; k < steps; ++k) {
        ui::SetText(findingTxt, LH::DC(Format("FINDING ({:02})", k), Format("{:02}", k)));
        CheckTheConnection();
        co_await Seconds(1);
    }
    ui::SetText(findingTxt, LH::DC("FOUND RACERS...", "حریف پیدا شد"));
    co_await Seconds(1);

    GameManager& game = *GameManager::ins();
    game.SetLeagueRaceData(GameManager::MatchDetails());
    game.SetMode(GameModeType::league_race);
    ShowRaceSetUp(game.leagueData);
    ShowCar(0, DH::ins()->playerData.curCar, DH::ins()->GetCarColor());
    SetShown(panel, true);
    // This has to stay the last statement, because ResetData stops the very routine that is
    // running here.
    LeagueGasHandler::ins()->Use() ? SendStake() : ResetData();
}

// Called once for each counted second without waiting for the answer, which may arrive after the
// search is over; WhileSearching then drops it. Without a CheckConnection object the search simply
// goes on.
void League_MatchHandler::CheckTheConnection() {
    const auto onAnswer = WhileSearching([this](bool ok, bool /*reached*/) {
        if (!ok) ResetData();
    });
    if (auto* monitor = CheckConnection::ins()) monitor->FastCheckInternet(onAnswer, false);
}

void League_MatchHandler::ShowRaceSetUp(const LeagueRaceData& race) {
    // The order here must match the order of FindPanel_Txts, since the lines are paired by index
    // alone.
    const std::string details[] = {GP::LapsText(race.lap),       GP::DistanceText(race.KM),
                                   CF::GetDayTime(race.dayTime), CF::GetWeather(race.weather),
                                   CF::GetTrafic(race.trafic),   CF::GetTime(race.bestTime)};
    int line = 0;
    for (const std::string& detail : details) ui::SetText(At(FindPanel_Txts, line++), detail);
}

// Here color is an index that GetColor turns into the paint, not a colour value. The model picks
// both the card and the sprite to be tinted.
void League_MatchHandler::ShowCar(int slot, int model, int color) {
    if (const auto* cards = Shop_CarBoxHandler::ins()) SetSprite(At(carAvatar, slot), cards->CarBgSprite(model));
    if (ui::Image* paint = At(carColorAvatar, slot)) {
        paint->sprite = At(carColorSprites, model);
        paint->color = DH::ins()->GetColor(color);
    }
}

void League_MatchHandler::SendStake() {
    ui::SetText(statusTxt, LH::DC("PREPARE RACERS...", "آماده سازی حریفان..."));
    DH::ins()->SetLeaguePointsTemp();
    const Pack_3 stake{"FindOpponent_HandlePoints", DH::ins()->serverData};
    const auto onReply = [this](bool failed, const std::string& text) {
        const auto reply = Client::Reply<Response_Pack_1>(failed, text);
        // An unusable reply gives the general message, while a readable refusal gives the server's
        // own.
        if (!reply || !reply->con) return Notification::Failure(reply ? reply->msg : Msg::kSomethingWentWrong);
        StartRoutine(FindOpponentsCar());
    };
    // The server has taken the stake once it agrees, so its consent starts the race even after a cancel.
    Client::Request(WhileAlive(onReply), stake.methodName, stake, true, true);
}

// Builds two parallel lists in which slot k has index k - 1, so opponent slot 1 is entry 0 of both
// the cars and the colours. Both are cleared first, so that nothing is left from an earlier race.
Routine League_MatchHandler::FindOpponentsCar() {
    constexpr int kLastColor = 39;
    GameManager& game = *GameManager::ins();
    game.opponentsCars.clear();
    game.opponentsCarsColor.clear();
    for (int slot = 1; slot <= kOpponents; ++slot) {
        int model = DH::ins()->GetRandomOpponent();
        // The first draw counts as 1, so a slot gets at most 40 draws and 39 waits, just under two
        // seconds in all. After that the last model is kept even if canPlay refuses it. With no
        // canPlay set, the first draw stands.
        for (int draws = 1; canPlay && !canPlay(model) && draws < kMostModelDraws; ++draws) {
            co_await Seconds(kRedrawSeconds);
            model = DH::ins()->GetRandomOpponent();
        }
        game.opponentsCars.push_back(model);
        game.opponentsCarsColor.push_back(CF::GetRandomValue(0, kLastColor));
        ShowCar(slot, model, game.opponentsCarsColor.back());
    }
    // The name is what lets ResetData stop this routine. FindOpponentsCar was started without one
    // and so runs on through a reset.
    StartRoutine(InitializePlayers_Handler(), kStart);
}

// The waits add up to 1 + 0.5 + 4 x 0.3 + 1 + 0.5 = 4.2 seconds, in which a reset can still stop
// the routine before the scene is switched.
Routine League_MatchHandler::InitializePlayers_Handler() {
    AdiveryHandler::Banner_Hide();
    co_await Seconds(1);
    if (auto* stats = player_stat::ins()) stats->League();
    ui::SetText(statusTxt, LH::DC("INITIALIZE RACERS...", "مقدار دهی..."));
    co_await Seconds(0.5f);

    GameManager& game = *GameManager::ins();
    game.opponentsName.clear();
    for (int slot = 1; slot <= kOpponents; ++slot) {
        game.opponentsName.push_back(DH::ins()->GetRandomAIName());
        ui::SetText(At(names, slot), ui::Verbatim(game.opponentsName.back()));
        // With an empty sprite list the bounds become 0 and 0 instead of 0 and -1.
        SetSprite(At(avatars, slot), At(avatarsSprites, CF::GetRandomValue(0, Max(0, Count(avatarsSprites) - 1))));
        SetShown(At(racersObj, slot), true);
        co_await Seconds(0.3f);
    }
    ui::SetText(statusTxt, LH::DC("PREPARE RACE...", "آماده سازی مسابقه..."));
    co_await Seconds(1);
    ui::SetText(statusTxt, LH::DC("STARTING...", "شروع..."));
    co_await Seconds(0.5f);
    // Set only after the last wait, so a start that is stopped earlier does not leave league mode
    // switched on.
    game.onLeagueMode = true;
    LoadingScreen::ins()->SwitchMap(kDrivingScene);
}

Routine League_MatchHandler::ResetAllData() {
    // Slot 0 is the player, whose name and avatar are set separately and must outlast the reset.
    for (int slot = 1; slot <= kOpponents; ++slot) {
        ui::SetText(At(names, slot), "");
        SetSprite(At(avatars, slot), nullptr);
        SetShown(At(racersObj, slot), false);
    }
    PlayState(startRaceButtonAnim, "2");
    SetShown(findingPanelAnim, false);
    ui::SetText(findingTxt, "");
    SetShown(panel, false);
    if (auto* league = LeagueHandler::ins()) league->Initialize();
    co_await Seconds(0.5f);
    ui::SetText(startRaceTxt, LH::DC("START RACE", "شروع مسابقه"));
    // When ResetData was called without Cancel, as after a lost connection, onFinding is still
    // true up to here, and a press in this half second is taken as one made during a search.
    onFinding = false;
    isReset = true;
}

void League_MatchHandler::SetPlayerAvatar(int avatar) { SetSprite(At(avatars, 0), At(avatarsSprites, avatar)); }

void League_MatchHandler::SetPlayerName(const std::string& name) { ui::SetText(At(names, 0), ui::Verbatim(name)); }

void League_MatchHandler::DoubleNitroVideo() {
    auto* ads = AdiveryHandler::ins();
    if (!ads) return;
    // The callback holds the mark and not this handler, so it can run after the handler is gone.
    ads->Rewarded_Show([mark = doubleNitroObject](bool watched) {
        if (!watched) return;
        GameManager::ins()->doubleNitro = true;
        SetShown(mark, true);
    });
}

} // namespace ruvo
