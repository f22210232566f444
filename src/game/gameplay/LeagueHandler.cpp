/*
 * Derives the player's league from the points, and the required car class from the league, then
 * fills the panel's texts. The results are copied to GameManager for use outside the menu.
 * ChangeLeagueAlert compares the league with the one shown last and announces a rise or fall.
 */
#include "game/gameplay/LeagueHandler.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/core/Service.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Markup.h"
#include "game/gameplay/GameManager.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/LH.h"

namespace ruvo {

namespace {

/// The league that the panel showed last, kept across visits of the menu.
struct ShownLeague {
    // -1 means that no league has been shown yet in this run.
    int id = -1;
};

/// How many of the bounds a value has reached.
int Reached(std::initializer_list<int> bounds, int value) {
    // The bounds must ascend. A value equal to a bound has reached it: 600 points pass 200, 400
    // and 600 and give league 3, while 599 gives 2.
    return static_cast<int>(std::upper_bound(bounds.begin(), bounds.end(), value) - bounds.begin());
}

} // namespace

void LeagueHandler::Initialize() {
    const SD_League& league = DH::ins()->serverData.leagueData;
    SetName(DH::ins()->playerData.profile.nickName);
    points = league.points;
    // Needs points to be set already, and must come before the texts, which use myLeague and
    // carClassNeeded.
    InitializeLeagueId();

    const std::string letter = "<color=#D3FF38>" + DH::GetCarClassNameConverter(carClassNeeded) + "</color>";
    ui::SetText(pointsTxt, Format("{} - {}", LeagueName(), points));
    ui::SetText(t_pointsTxt, Format("{}", points));
    ui::SetText(t_leagueTxt, LeagueName());
    ui::SetText(t_classTxt, LH::DC("CLASS ", "کلاس ") + letter);
    ui::SetText(racesTxt, Format("{}", league.totalRace));
    for (int i = 0; i < Count(wins); ++i) ui::SetText(wins[i], Format("{}", At(league.wins, i)));
    ChangeLeagueAlert();
}

void LeagueHandler::InitializeLeagueId() {
    // Thirteen bounds give the leagues 0 to 13, so adding one here also means changing maxLeague
    // and the tables indexed by league.
    myLeague = Reached({200, 400, 600, 1000, 1400, 1800, 2400, 3000, 3600, 4400, 5200, 6000, 8000}, points);
    carClassNeeded = At(DH::ins()->gameData.LeagueCarClassRequired, myLeague);
    GameManager::ins()->League_MyLeague = myLeague;
    GameManager::ins()->League_CurrentClass = carClassNeeded;
}

std::string LeagueHandler::LeagueName() const { return CF::CurLeague(myLeague); }

void LeagueHandler::SetName(const std::string& name) { ui::SetText(nameTxt, ui::Verbatim(name)); }

void LeagueHandler::ChangeLeagueAlert() {
    // The new league is stored before the comparison, so one change is announced once and not on
    // every visit.
    const int last = std::exchange(Service<ShownLeague>().id, myLeague);
    // The first showing has nothing to compare with and stays silent.
    if (last < 0 || last == myLeague) return;

    const std::string name = LeagueName();
    const std::string promoted = LH::DC("CONGRATULATIONS DRIVER!<br><br>You have been promoted to the " + name,
                                        "تبریک!<br><br>شما به لیگ " + name + " راه پیدا کردید");
    const std::string demoted = LH::DC("UNFORTUNATELY!<br><br>You have been demoted to the " + name,
                                       "متاسفانه!<br><br>شما به لیگ " + name + " سقوط کردید");
    ui::SetText(promoteTxt, myLeague > last ? promoted : demoted);
    SetShown(PromotePanel, true);
}

} // namespace ruvo
