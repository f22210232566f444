/*
 * Drives each of the eleven mission types twice: once on gentle terms that the autopilot has to
 * win, and once on terms that cannot be met. The fixture opens a free ride, BeginMission passes
 * the mission's data through Gentle or Hopeless, and MissionEnds waits for the finish. The closing
 * message and the coins earned are then compared with the expected outcome.
 */
#include "art/world/WorldLayout.h"
#include "game/gameplay/Driving.h"
#include "game/gameplay/GP_EndGame.h"
#include "game/gameplay/SoccerBall.h"

namespace ruvo::driving {
namespace {

struct Case {
    const char* name;
    GP_Type type;
};

void PrintTo(const Case& mission, std::ostream* out) { *out << mission.name; }

const Case kCases[] = {
    {"Race", GP_Type::race},         {"Freight", GP_Type::freight},     {"MultiPoints", GP_Type::multyPoints},
    {"Speed", GP_Type::speed},       {"NoDamage", GP_Type::noDamage},   {"MultiSpeed", GP_Type::multySpeed},
    {"Survival", GP_Type::survival}, {"Explosion", GP_Type::explosion}, {"Soccer", GP_Type::soccer},
    {"Park", GP_Type::park},         {"Drift", GP_Type::drift}};

/// The weakest opponents, whatever the marker has drawn.
void Gentle(RaceData& mission) {
    mission.SetLap(1);
    mission.SetTotalRacer(2);
    mission.difficulty = 0;
}

/// Terms that no driver can meet.
void Hopeless(RaceData& mission) {
    constexpr int kSeconds = 4;
    // The list holds pointers because a list of the objects themselves would change copies.
    for (RaceData_Freight* trip : std::initializer_list<RaceData_Freight*>{&mission.freight, &mission.multyPoints,
                                                                           &mission.noDamage, &mission.park}) {
        // Keeps the number of entries and replaces each value, so {60, 90} becomes {4, 4} and an
        // index into the list stays valid.
        trip->time.assign(trip->time.size(), kSeconds);
    }
    mission.explosion.time = mission.drift.time = kSeconds;
    mission.speed.topSpeed = 400;
    mission.survival.damage = 0;
    mission.SetLap(1);
}

class DrivenMission : public testing::TestWithParam<Case> {
protected:
    // Members are built before this body runs, so the game is ready here although it is declared
    // below.
    DrivenMission() { EnterFreeRide(game); }

    Session game{{.player = R"({"noAds": true})"}};
};

TEST_P(DrivenMission, IsWonWithTheKeysAsItIsAuthored) {
    game.SetAutopilot(true);
    // Police, traffic and the other team leave something to luck.
    for (int attempts = 0; attempts < 3 && !GP::ins()->OnSuccess; ++attempts) {
        GP_EndGame::ins()->EndGamePanel(false);
        BeginMission(game, GetParam().type, Gentle);
        ASSERT_TRUE(MissionEnds(game, 300));
    }
    EXPECT_TRUE(Session::Sees("Welldone Driver!")) << Session::Describe();
    EXPECT_GT(GP_EndGame::ins()->coin, 0);
}

TEST_P(DrivenMission, IsLostWithoutPay) {
    const GP_Type type = GetParam().type;
    BeginMission(game, type, Hopeless);
    // A race is lost by a late start; standing still without a budget lets the chasers end survival; soccer needs an
    // own goal.
    if (type == GP_Type::race) {
        game.Wait(25);
        ASSERT_TRUE(GP::MissionRunning()) << "the race is still on when the autopilot takes the wheel";
    }
    game.SetAutopilot(type != GP_Type::soccer && type != GP_Type::survival);
    if (type == GP_Type::soccer) {
        const art::SoccerPitch& pitch = art::World().city.pitch;
        // The place sits on the goal line and is turned to face out of the pitch, so negative z
        // leads back onto the field. With a length of 100 and an unturned pitch, the line is at
        // -50, the ball at -44 and the car at -38, driving the ball into the goal.
        const art::Place ownGoal = pitch.centre.Moved({0, 0, -pitch.length / 2}, 180);
        SoccerBall::ins()->MoveTo(ownGoal.Point({0, 2, -6}));
        PutCar(ownGoal.Point({0, 0, -12}), ownGoal.yaw, 50);
        ASSERT_TRUE(game.WaitUntil([] { return GP::ins()->SP_opponentScore == 1; }, 3));
        // Leaves one second on the clock, so the match ends while the own goal still decides it.
        GP::ins()->Time = 1;
    }
    // It has neither a clock nor a limit.
    if (type == GP_Type::multySpeed) game.Do("wait 3 \n tap HudPause \n wait 1 \n tap SURENDER");

    ASSERT_TRUE(MissionEnds(game, 300));
    EXPECT_TRUE(Session::Sees("You Lose!")) << Session::Describe();
    EXPECT_EQ(GP_EndGame::ins()->coin, 0);
}

INSTANTIATE_TEST_SUITE_P(Gameplay, DrivenMission, testing::ValuesIn(kCases),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace ruvo::driving
