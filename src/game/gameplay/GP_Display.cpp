/*
 * Fills the mission card and the lines shown while driving. Both keep one list of objects and one
 * of texts, indexed by CardLine or HudLine, so the lists have to follow the order of those enums.
 * ShowHudLine makes a line visible during setup, and SetHudText then changes only its words. The
 * soccer score, the damage left and the best lap are worked out here as well.
 */
#include "engine/core/Format.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GP_Race.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/SpawnCar.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/LH.h"
#include "platform/Prefs.h"

namespace ruvo {

// Opening activates the panel first, because the animation plays only on something shown. Closing
// just plays "2" and leaves the panel active, so that the animation can be seen; DoStuff hides it
// later.
void GP::SetPanel(bool shown) {
    if (shown) SetShown(missionPanel, true);
    if (IsShown(missionPanelAnim)) missionPanelAnim->Play(shown ? "1" : "2");
}

// Needs raceData, which Initialize sets just before. Hidden lines are written too, so no text of
// an earlier marker stays behind.
void GP::FillCard() {
    const RaceData& data = *raceData;
    // These are the kinds of OnCops, but that query is false until a mission runs, and the card is
    // filled before then.
    const bool chased =
        data.type == GP_Type::freight || data.type == GP_Type::noDamage || data.type == GP_Type::survival;
    const bool explosion = data.type == GP_Type::explosion;
    const int racers = data.TotalRacers();
    const int seconds = data.Time();

    SetCardLine(kCardRacers, racers > 0,
                LH::DC(Format("{} {}", racers, chased ? "Chaser" : "Racers"), Format("{} نفر ", racers)));
    SetCardLine(kCardLaps, data.Laps() > 0, LapsText(data.Laps()));
    SetCardLine(kCardDistance, data.distance > 0, DistanceText(data.distance));
    SetCardLine(kCardTime, seconds > 0, CF::GetTime(seconds));
    SetCardLine(kCardSpeed, data.TopSpeed() > 0, Format("{} KM/H", data.TopSpeed()));
    // The day time and weather are ids, where 0 is a real choice, so they are tested with >= 0 and
    // not with > 0 like the counts.
    SetCardLine(kCardDayTime, data.dayTime >= 0, CF::GetDayTime(data.dayTime));
    SetCardLine(kCardWeather, data.weather >= 0, CF::GetWeather(data.weather));
    SetCardLine(kCardTraffic, data.difficulty >= 0 && !explosion, CF::GetTrafic(data.difficulty));
    SetCardLine(kCardPoints, explosion, Format("{}", data.Points()));

    ShowOnly(missionIcons, static_cast<int>(data.type));
    ui::SetText(titleTxt, data.Title());
    ui::SetText(descriptionTxt, data.Description());
    SetShown(reward_coin, data.Coin() > 0);
    ui::SetText(reward_coinTxt, CF::Comma(data.Coin())); // grouped, as on the end panel
    SetShown(reward_gem, false);
    ui::SetText(reward_gemTxt, "0");
}

std::string GP::LapsText(int laps) { return LH::DC(Format("{} LAP", laps), Format("{} دور ", laps)); }

std::string GP::DistanceText(float km) { return LH::DC(Format("{} KM", km), Format("{} کیلومتر ", km)); }

void GP::SetCardLine(CardLine line, bool shown, const std::string& text) {
    SetShown(At(missionDetails, line), shown);
    ui::SetText(At(missionTxts, line), text);
}

void GP::ShowHudLine(HudLine line, const std::string& text) {
    SetShown(At(onRaceDetails, line), true);
    SetHudText(line, text);
}

void GP::SetHudText(HudLine line, const std::string& text) { ui::SetText(At(onRaceTxts, line), text); }

// Clears the driving lines; used both before a new mission's lines are set up and when the end
// panel is closed.
void GP::ContinueGame() { ShowAll(onRaceDetails, false); }

void GP::LapTxtHandler(int lap) {
    // Passing the line after the last lap would count one too many: lap 4 of 3 is shown as "3 /
    // 3".
    if (raceData) SetHudText(kHudLap, Format("{} / {}", Min(lap, raceData->race.laps), raceData->race.laps));
}

// Timer reads Time afresh at each step, so the added seconds prolong the running clock.
void GP::AddTime() { Time += static_cast<float>(raceData->multyPoints.addTime); }

void GP::AddSpeed(int speed) { SetHudText(kHudSpeed, Format("{}", speed)); }

void GP::ReachedSpeed(int speed) { SetHudText(kHudSpeed, Format("{} KM/H", speed)); }

void GP::ReachedPoints(int points) { SetHudText(kHudPoints, Format("{}", points)); }

void GP::SoccerPoints(bool team_1) {
    ++(team_1 ? SP_playerScore : SP_opponentScore);
    ShowSoccerScore();
    ReachedPoints(SP_playerScore);
    // Each goal, whichever side scored it, sends the cars back to their places.
    SpawnCar::ins()->ResetAllCarsPositions();
}

void GP::ShowSoccerScore() {
    ui::SetText(SP_playerScoreTxt, Format("{}", SP_playerScore));
    ui::SetText(SP_opponentScoreTxt, Format("{}", SP_opponentScore));
}

void GP::ShowSoccer(bool shown) { ShowAll({soccerPanel, soccerWalls, ballUi}, shown); }

// Survival has its own budget; every other kind gets the noDamage one, so ask only for those two.
int GP::DamageBudget() const {
    if (!raceData) return 0;
    return raceData->type == GP_Type::survival ? raceData->survival.damage : raceData->noDamage.damage;
}

// Expects the damage taken in total, not the last hit, as it is subtracted from the full budget
// each time. A budget of 100 and a damage of 37.5 show "62.50 / 100".
void GP::SetDamageTxt(float damage) {
    currentDamage = static_cast<float>(DamageBudget()) - damage;
    SetHudText(kHudDamage, Format("{:.2f} / {}", currentDamage, DamageBudget()));
}

void GP::SetMapTime(bool lapCompleted) {
    // Restarts the lap clock at the first pass too, so the way from the start position to the line
    // is not counted as part of lap one.
    const float seconds = std::exchange(lapTime, 0);
    if (!lapCompleted) return;
    const std::string key = GameManager::MapTimeKey(raceData->modesId);
    const float record = platform::Prefs::GetFloat(key);
    // A record of 0 or less means there is none yet. With a record of 62 seconds, a lap of 58 is
    // stored and one of 65 is not.
    if (record <= 0 || seconds < record) platform::Prefs::SetFloat(key, seconds);
}

} // namespace ruvo
