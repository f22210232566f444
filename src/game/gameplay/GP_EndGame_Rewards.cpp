/*
 * Grants what a finished ride has earned and controls the offer to earn it again by watching a
 * video. HandOut primes the counters and picks a path by mode: free ride and versus credit the
 * resources at once, while a league race sends a report and credits them in the reply. The amounts
 * are read from coin, gem and xp, which must be set beforehand. A grant raises granted_, without
 * which MayDouble keeps the video button hidden.
 */
#include "game/gameplay/GP_EndGame.h"
#include "game/gameplay/GP_EndGame_Resources.h"
#include "game/gameplay/GP_Race.h"
#include "game/gameplay/GameManager.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/Client.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/Notification.h"
#include "game/playerdata/Packs.h"
#include "game/store/AdiveryHandler.h"

namespace ruvo {

namespace {

constexpr int kHidden = GP_EndGame_Resources::kHidden;
constexpr int kLeagueQuest = 0, kVersusQuest = 1;
constexpr int kSecondsToMenu = 15, kSecondsToMenuAfterFailure = 3;

/// The counters must know the balances before a grant changes them.
void PrimeCounters() {
    if (auto* counters = GP_EndGame_Resources::ins()) counters->Prime();
}

void ShowCounters(int coins, int score, int xp) {
    if (auto* counters = GP_EndGame_Resources::ins()) counters->SetAll(coins, kHidden, score, xp, false);
}

} // namespace

// League and versus are tested before free ride; a mode that is none of the three gets no grant
// here.
void GP_EndGame::HandOut() {
    PrimeCounters();
    if (GameManager::IsLeagueMode()) return LeagueRace_Do();
    if (GameManager::IsVersusMode()) return VersusRace_Do();
    if (!GameManager::IsFreeRide()) return;
    AdiveryHandler::Interstitial_Show();
    GameManager::IsFreeOnline() ? FreeRide_Online_Do(xp) : FreeRide_Offline_Do(xp);
}

void GP_EndGame::FreeRide_Offline_Do(int earnedXp) {
    DH::ins()->AddResource(kGrantGuard, coin, gem, earnedXp);
    ShowCounters(coin, kHidden, earnedXp);
    granted_ = true;
}

// Once `trying` is down to 0 this reports the failure, starts the three-second countdown and
// returns true, which makes the caller stop before any grant.
bool GP_EndGame::OutOfTries() {
    if (trying > 0) return false;
    Notification::Failure(Msg::kSomethingWentWrong);
    TimerBackButtonHandler(kSecondsToMenuAfterFailure);
    return true;
}

void GP_EndGame::VersusRace_Do() {
    DH::ins()->SetDailyQuest(kVersusQuest, 1);
    if (OutOfTries()) return;
    FreeRide_Offline_Do(xp);
    TimerBackButtonHandler(kSecondsToMenu);
}

void GP_EndGame::LeagueRace_Do() {
    DH::ins()->SetDailyQuest(kLeagueQuest, 1);
    if (OutOfTries()) return;

    const ServerData& account = DH::ins()->serverData;
    const SD_League& league = account.leagueData;
    const Pack_4 report{.methodName = "Send_League_Data",
                        .deviceId = CF::GetDeviceId(),
                        .uniqId = account.uniqId,
                        .nickName = account.nickName,
                        .points = league.points,
                        .position = GP_Race::ins()->playerFinalPos,
                        .boxId = boxId,
                        .boxSlot = boxSlot,
                        .sdPoints = points,
                        .tempPoints = GameManager::ins()->League_points_temp,
                        .totalRace = league.totalRace,
                        .wins = {league.wins.begin(), league.wins.end()}};

    // The reward is the player's even if the scene has gone by the time the server agrees.
    const auto onReply = [panel = Ref(this), coins = coin, gems = gem, earnedXp = xp](bool failed,
                                                                                      const std::string& text) {
        // A failed request leaves `trying` as it was. A reply that can't be parsed, or whose `con`
        // is not set, uses one up, so the fifth takes it from 1 to 0.
        if (failed) return Notification::Failure(Msg::kSomethingWentWrong);
        const auto reply = FromJson<Response_Pack_6>(text);
        if (!reply || !reply->con) {
            if (panel) --panel->trying;
            return;
        }
        // The balances may have changed while the report was on its way.
        if (panel) PrimeCounters();
        // The server's figure replaces the stored points and is not added to them. The counters
        // are primed above, so the score still starts from the old points.
        DH::ins()->serverData.leagueData.points = reply->points;
        DH::ins()->AddResource(kGrantGuard, coins, gems, earnedXp);
        if (panel) panel->ShowLeagueGrant();
    };
    Client::Request(onReply, report.methodName, report, true, true);
}

void GP_EndGame::ShowLeagueGrant() {
    ShowCounters(coin, points, xp);
    granted_ = true;
    RefreshVideoButton();
    TimerBackButtonHandler(kSecondsToMenu);
}

// In a league race this may run before or after the server's reply, so the flag is kept and
// ShowLeagueGrant refreshes the button as well.
void GP_EndGame::InitieButtons(bool videoAvailable) {
    videoAvailable_ = videoAvailable;
    RefreshVideoButton();
}

bool GP_EndGame::MayDouble() const { return won_ && granted_ && !compeleteAd && !DH::ins()->GetVip(); }

void GP_EndGame::RefreshVideoButton() { SetShown(doubleRewardVideoIcon, videoAvailable_ && MayDouble()); }

void GP_EndGame::ReqVideo() {
    auto* ads = AdiveryHandler::ins();
    if (!ads || !MayDouble()) return;
    // The amounts are copied when the video is requested, so the credit doesn't depend on the
    // panel still being there. A watched video adds them once more: 200 coins already granted make
    // 400 in all.
    ads->Rewarded_Show([panel = Ref(this), coins = coin, gems = gem, earnedXp = xp](bool watched) {
        if (!watched) return;
        if (panel) PrimeCounters();
        DH::ins()->AddResource(kGrantGuard, coins, gems, earnedXp);
        if (!panel) return;
        ShowCounters(coins, kHidden, kHidden);
        panel->compeleteAd = true;
        panel->RefreshVideoButton();
    });
}

} // namespace ruvo
