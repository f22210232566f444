/*
 * Checks that the game's balance lets the right cars win, by having the autopilot drive whole
 * missions. League races come from a table of drivers and maps, while the other tests give weak
 * cars the hardest terms a mission can draw. Each test fixes car and terms before the start, waits
 * for MissionEnds and only then reads OnSuccess, since a mission that never ends is a failure of
 * its own.
 */
#include <algorithm>

#include "game/gameplay/Driving.h"
#include "game/gameplay/GP_EndGame.h"
#include "game/gameplay/GP_Modes.h"
#include "game/gameplay/ModeHandler.h"
#include "game/world/Traffic_CarSpawner.h"

namespace ruvo::driving {
namespace {

// The defaults describe car 0 without tuning, stars or league points, so Driver{} is the weakest
// driver.
struct Driver {
    int car = 0, level = 0, stars = 0;
    int points = 0, rides = 0; ///< these two grade the opponents

    std::string Document() const {
        // One level fills all six stats, as {0} may be used repeatedly. Driver{29} gives curCar 29
        // and a single car under the key "29" with every stat at 0.
        const std::string stats = Format(
            R"({{"speed": {0}, "engine": {0}, "brake": {0}, "shiftTime": {0}, "nitro": {0}, "wheels": {0}}})", level);
        return Format(
            R"({{"noAds": true, "curCar": {0}, "cars": {{"{0}": {{"car": 1, "stats": {1}, "starPercent": {2}}}}},
                          "account": {{"leagueData": {{"points": {3}}}}}, "ride_experience": {4}}})",
            car, stats, stars, points, rides);
    }
};

struct Contest {
    const char* name;
    Driver driver;
    int map;
    bool wins; ///< comes first or second
};

// GoogleTest finds this through the argument's namespace and prints the name instead of the raw
// bytes, so it has to stay beside the type.
void PrintTo(const Contest& contest, std::ostream* out) { *out << contest.name; }

// The braces inside a row give car, level, stars, points and rides in that order. The second and
// third rows share points, rides and map, so the car alone turns a loss into a win.
const Contest kContests[] = {{"TheFirstCarInTheFirstLeague", {}, 2, true},
                             {"TheFirstCarInTheFourth", {.points = 700, .rides = 40}, 3, false},
                             {"TheBestOfClassDInTheFourth", {15, 5, 1, 700, 40}, 3, true},
                             {"TheBestOfClassBInTheNinth", {39, 5, 5, 3100, 130}, 0, true},
                             {"AnUntunedClassBInTheLast", {29, 0, 0, 8100, 200}, 10, false},
                             {"TheBestOfAllInTheLast", {69, 5, 5, 8100, 200}, 10, true}};

class LeagueBalance : public testing::TestWithParam<Contest> {};

TEST_P(LeagueBalance, AGoodDriverWinsWithACarFitForTheLeagueAndOnlyThen) {
    Session game({.player = GetParam().driver.Document()});
    EnterRace(game, GameModeType::league_race, {.mapId = GetParam().map, .trafic = 2});
    game.SetAutopilot(true);
    ASSERT_TRUE(MissionEnds(game, 120));
    EXPECT_EQ(GP::ins()->OnSuccess, GetParam().wins) << "place " << GP_EndGame::ins()->curPos;
}

INSTANTIATE_TEST_SUITE_P(Gameplay, LeagueBalance, testing::ValuesIn(kContests),
                         [](const auto& each) { return each.param.name; });

class WeakestCar : public testing::TestWithParam<int> {};

/// Without police and traffic, which would leave it to luck.
TEST_P(WeakestCar, ReachesTheGoalsOfAMarkerInTime) {
    Session game({.player = Driver{}.Document()});
    EnterFreeRide(game);
    game.SetAutopilot(true);
    for (const GP_Type type : {GP_Type::freight, GP_Type::park}) {
        // Closes the end panel left by the previous mission, as both types are played in one
        // session.
        GP_EndGame::ins()->EndGamePanel(false);
        const auto hardestTerms = [type](RaceData& mission) {
            const int goals = Count(mission.Terms(type).cps);
            // Freight takes the last goal. Park takes the remainder, which stays within the list:
            // marker 7 with 5 goals gives goal 2. The time list is cut down to its shortest entry,
            // so no easier one can be drawn.
            mission.randomCp = type == GP_Type::park ? mission.modesId % goals : goals - 1;
            mission.park.time = {*std::min_element(mission.park.time.begin(), mission.park.time.end())};
        };
        StartMission(type, hardestTerms, GetParam());
        SpawnCar::ins()->ResetOpponents();
        WaitForGreenLight(game);
        Traffic_CarSpawner::ins()->StopFind();
        ASSERT_TRUE(MissionEnds(game, 200));
        EXPECT_TRUE(GP::ins()->OnSuccess) << Mission().Title();
    }
}

// Range leaves out its end, so the last marker tested is the one before kSecondRaceMarker.
INSTANTIATE_TEST_SUITE_P(Gameplay, WeakestCar, testing::Range(0, ModeHandler::kSecondRaceMarker));

TEST(SpeedMission, IsWonByTheSlowestUntunedCarOfTheClassesWithTheHardestTargets) {
    for (const int car : {29, 50}) {
        Session game({.player = Driver{car}.Document()});
        EnterFreeRide(game);
        game.SetAutopilot(true);
        BeginMission(game, GP_Type::speed, [](RaceData& mission) {
            // Adds the whole spread to the value for the car's class, so the target does not
            // depend on a draw.
            mission.speed.topSpeed = DH::ins()->GetGPTopSpeedFromCarClass() + GP_Modes::kSpeedSpread;
        });
        Traffic_CarSpawner::ins()->StopFind();
        ASSERT_TRUE(MissionEnds(game, 200));
        EXPECT_TRUE(GP::ins()->OnSuccess) << Session::Describe();
    }
}

} // namespace
} // namespace ruvo::driving
