/*
 * Plays the game's missions in a running session and checks how they are won, lost and paid. A
 * test picks a mission type with BeginMission, often with a callback that sets coins, time or
 * damage to numbers that are easy to reckon with, and then brings on the event under test by
 * moving the car, crashing it or setting the clock. Results are read from the text on screen, from
 * an Earnings object made beforehand and from the singletons behind the mission. Those singletons
 * carry over within a test, so a finished mission is left through Continue before the next one
 * begins.
 */
#include <algorithm>

#include "art/world/WorldLayout.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scenes.h"
#include "game/gameplay/ChangeDriftMode.h"
#include "game/gameplay/DriftTextHandler.h"
#include "game/gameplay/Driving.h"
#include "game/gameplay/GP_Explosion.h"
#include "game/gameplay/GP_Soccer.h"
#include "game/gameplay/RacerData.h"
#include "game/gameplay/SoccerBall.h"
#include "game/gameplay/TrafficCar_Health.h"
#include "game/playerdata/SFXHandler.h"
#include "game/vehicle/SetCarDetails.h"
#include "platform/Prefs.h"

namespace ruvo::driving {
namespace {

class Missions : public testing::Test {
protected:
    // The session is a member, so it is already up when this body runs and can be taken into free
    // ride, where the missions start from.
    Missions() {
        EnterFreeRide(game);
        Scenes::Find("Pick-ups")->SetActive(false); // they would add to the earnings
    }

    /// Lets the clock run out at its next tick.
    void RunOutOfTime() {
        GP::ins()->Time = 1;
        ASSERT_TRUE(MissionEnds(game, 1.1));
    }

    // Leaves the result screen, closing an advertisement first if one is in the way. A test that
    // plays several missions calls this between them.
    void Continue() {
        game.Wait(1);
        if (game.CanTap("AdClose")) game.Tap("AdClose");
        game.Tap("Continue");
    }

    // Keeps the order of the spawn list, so comparing the result with a vector checks the number
    // of opponents as well as their colours.
    static std::vector<int> OpponentColors() {
        std::vector<int> colors;
        for (const Object* car : SpawnCar::ins()->opponents)
            colors.push_back(car->Get<SetCarDetails>()->spec->carColor);
        return colors;
    }

    // Compares the clips being played with the one stored for the effect, so it tells which sound
    // is heard and not merely that there is one.
    static bool Sounding(int effect) {
        const SFXHandler& effects = *SFXHandler::ins();
        const auto& playing = effects.audioSource->Playbacks();
        return std::any_of(playing.begin(), playing.end(),
                           [&](const auto& each) { return each.clip == effects.clips[effect]; });
    }

    Session game{{.player = R"({"noAds": true})"}};
};

void ThousandCoinsInTwoMinutes(RaceData& mission) {
    mission.freight.coin = 1000;
    // One entry for each checkpoint makes the limit the same wherever the goods go: a second is
    // worth 1000 / 120 coins.
    mission.freight.time.assign(mission.freight.cps.size(), 120);
}

TEST_F(Missions, FreightPaysWhatIsLeftOfItsPrice) {
    const Earnings earned;
    BeginMission(game, GP_Type::freight, ThousandCoinsInTwoMinutes);
    const std::vector<int> chasers = OpponentColors();
    EXPECT_TRUE(chasers == std::vector<int>(1, 22) || chasers == std::vector<int>(2, 22));

    // The clock shows 00:30 one tick later, and 1000 * 30 / 120 leaves the 250 coins expected
    // below.
    GP::ins()->Time = 31;
    game.Expect("00:30", 1.1);
    Visit(game, Car().Owner(), *Mission().Cps().front());
    game.Expect("Goods are transported successfully!");
    EXPECT_EQ(earned.Coins(), 250);
    EXPECT_EQ(earned.Xp(), 20);
}

TEST_F(Missions, FreightWarnsAtFiveSecondsAndIsLostAtZero) {
    const Earnings earned;
    BeginMission(game, GP_Type::freight, ThousandCoinsInTwoMinutes);
    // Starting at 7 gives one tick at 00:06, where the warning must still be silent, before the
    // tick to 00:05 that sets it off.
    GP::ins()->Time = 7;
    game.Expect("00:06", 1.1);
    EXPECT_FALSE(Sounding(Sfx::kTimeRunningOut));
    game.Expect("00:05", 1.1);
    EXPECT_TRUE(Sounding(Sfx::kTimeRunningOut));
    game.Expect("You lost the mission!", 5.2);
    EXPECT_EQ(earned.Coins(), 0);
    EXPECT_EQ(earned.Xp(), 0);
}

TEST_F(Missions, AFreightTriedAgainIsOfferedAtItsFullPrice) {
    const Earnings earned;
    BeginMission(game, GP_Type::freight, ThousandCoinsInTwoMinutes);
    GP::ins()->Time = 61;
    game.Expect("500", 1.1);
    // The price had sunk to 1000 * 60 / 120 = 500. A restart has to bring back both the full time
    // and the full price, or the 750 below, from 90 of 120 seconds, would not come out.
    GP::ins()->RestartMatch();
    WaitForGreenLight(game);
    game.Expect("1000");
    GP::ins()->Time = 91;
    game.Expect("750", 1.1);
    Visit(game, Car().Owner(), *Mission().Cps().front());
    game.Expect("Goods are transported successfully!");
    EXPECT_EQ(earned.Coins(), 750);
}

TEST_F(Missions, TheSpeedTrapTruncatesAndForgetsItsLastReading) {
    // Drives through the trap at a given speed and returns the experience earned. Earnings is made
    // anew in each pass, so the second result does not include the first.
    const auto pass = [&](float kmh) {
        BeginMission(game, GP_Type::speed);
        EXPECT_NEAR(Mission().TopSpeed(), 150, 5);
        const Earnings earned;
        const Object& trap = *Mission().Cps().front();
        PutCar(trap.Position(), trap.Euler().y, kmh);
        EXPECT_TRUE(MissionEnds(game, 0.2));
        return earned.Xp();
    };
    // The target lies between 145 and 155, so 162.7 wins and 100.7 loses whichever is drawn. The
    // fractions are above one half to tell truncating from rounding, which would show 163 and 101.
    EXPECT_EQ(pass(162.7f), 15);
    game.Expect("You are completed the mission! Your record is 162 KM/H");
    Continue();
    EXPECT_EQ(pass(100.7f), 5);
    game.Expect("You lost the mission! your record is 100 KM/H");
    Continue();

    BeginMission(game, GP_Type::speed);
    // Failing before the trap is reached must show 0; a reading kept from the previous mission
    // would show 100.
    GP::ins()->ForceFailed();
    game.Expect("your record is 0 KM/H");
}

TEST_F(Missions, SurvivalCountsOnlyChasersAndIsWonByTheClock) {
    BeginMission(game, GP_Type::survival, [](RaceData& mission) { mission.survival.damage = 9; });
    // A hit of 27 from an opponent costs 1.5 of the 9 points. The harder crash that follows has no
    // opponent's tag and must leave 7.50 standing.
    Crash(Car(), Tags::kOpponent, 27);
    game.Expect("7.50 / 9");
    Crash(Car(), "", 40);
    game.Expect("7.50 / 9");
    RunOutOfTime();
    game.Expect("Welldone Driver!");
    Continue();

    BeginMission(game, GP_Type::survival, [](RaceData& mission) { mission.survival.damage = 9; });
    // Six hits of 1.5 use up the 9 points exactly, so reaching zero is already a loss.
    for (int hit = 0; hit < 6; ++hit) Crash(Car(), Tags::kOpponent, 27);
    game.Expect("You lost the mission!");
}

TEST_F(Missions, NoDamageCountsHardCrashesAtSpeed) {
    BeginMission(game, GP_Type::noDamage, [](RaceData& mission) { mission.noDamage.damage = 2; });
    Car().speed = 60;
    // A knock of 14 is free, while one of 35 costs a whole point, so the second of those exhausts
    // the 2 allowed.
    Crash(Car(), "", 14);
    EXPECT_EQ(Car().curDmg, 0);
    Crash(Car(), "", 35);
    game.Expect("1.00 / 2");
    Crash(Car(), "", 35);
    game.Expect("You lost the mission!");
}

TEST_F(Missions, RealCrashesAreChargedByTheirSpeed) {
    const art::Place road = art::World().city.straightStart.Moved(kForward * 100);
    Object& wall = Object::Make("Wall");
    // The box is 2 deep and centred 1 ahead of the road point, which puts its near face at that
    // point, the place costOfHitting aims at.
    wall.SetPose(road.Point({0, 2, 1}), road.Rotation());
    wall.Add<BoxCollider>(Vec3{8, 4, 2});
    const auto costOfHitting = [&](const art::Place& target, float metresPerSecond) {
        const float before = Car().curDmg;
        PutCar(target.Point(kForward * -4), target.yaw, metresPerSecond * kKmhPerMetrePerSecond);
        // Renews the speed until the impact, so that the car strikes at the speed asked for. A
        // drop below 80 percent counts as the impact: for 35 m/s that is anything under 28.
        const auto struck = [&] {
            if (Car().LocalVelocity().z < 0.8f * metresPerSecond) return true;
            Car().RB()->SetVelocity(Car().Owner().Forward() * metresPerSecond);
            return false;
        };
        EXPECT_TRUE(game.WaitUntil(struck, 0.6));
        game.Wait(0.1);
        return Car().curDmg - before;
    };

    BeginMission(game, GP_Type::noDamage);
    EXPECT_EQ(costOfHitting(road, 14), 0);
    EXPECT_NEAR(costOfHitting(road, 35), 1, 0.05);
    GP::ins()->ForceFailed();
    Continue();

    BeginMission(game, GP_Type::survival);
    const Object& chaser = *SpawnCar::ins()->opponents.back();
    // Aims 2 m behind the chaser's centre, so the run begins 6 m behind it. The cost matches the
    // 1.5 that a simulated hit of 27 has in the survival test.
    EXPECT_NEAR(costOfHitting(art::Place{chaser.Position(), chaser.Euler().y}.Moved(kForward * -2), 27), 1.5, 0.15);
    EXPECT_EQ(costOfHitting(road, 35), 0);
}

TEST_F(Missions, TheCountdownFillsTheNitro) {
    game.Do("wait 2 \n key up down \n key shift down \n wait 2 \n key shift up \n key up up");
    // Without this the test would prove nothing, since a tank that was never emptied would also
    // read 100.
    ASSERT_LT(Car().NoS, 60);
    BeginMission(game, GP_Type::speed);
    EXPECT_EQ(Car().NoS, 100);
}

TEST_F(Missions, ParkingIsLostOnACone) {
    BeginMission(game, GP_Type::park);
    const art::Place bay = art::World().city.parkingPlaces[Mission().randomCp].bay;
    // Starts 7 m short of the bay and 2.6 m to its side. At 35 km/h, nearly 10 m/s, that distance
    // takes about 0.7 s, within the second allowed below.
    PutCar(bay.Point({2.6f, 0, -7}), bay.yaw, 35);
    game.Expect("You lost the mission!", 1);
}

TEST_F(Missions, EachGoalPutsTheCarsBackAndADrawPaysHalf) {
    const Earnings earned;
    BeginMission(game, GP_Type::soccer, [](RaceData& mission) { mission.soccer.coin = 1001; });
    EXPECT_EQ(OpponentColors(), (std::vector{3, 14, 14}));
    const art::SoccerPitch& pitch = art::World().city.pitch;
    const auto score = [&](float end) {
        game.Wait(2);
        // Puts the ball 4 m past one end of the pitch: end 1 scores for the player, -1 for the
        // opponents. Soon afterwards all four cars must be back within 1 m of their starting
        // points.
        SoccerBall::ins()->MoveTo(pitch.centre.Point({0, 2.2f, end * (pitch.length / 2 + 4)}));
        game.Wait(0.05);
        for (int k = 0; k < 4; ++k) {
            EXPECT_LT(Distance(SpawnCar::ins()->racers[k]->Owner().Position(), Mission().StartPoints()[k]->Position()),
                      1);
        }
    };
    score(1);
    EXPECT_EQ(GP::ins()->SP_playerScore, 1);
    score(-1);
    EXPECT_EQ(GP::ins()->SP_opponentScore, 1);
    RunOutOfTime();
    // Half of 1001 is rounded down to 500. The same total after the second match shows that a
    // defeat pays nothing.
    EXPECT_EQ(earned.Coins(), 500);
    Continue();

    BeginMission(game, GP_Type::soccer);
    score(-1);
    RunOutOfTime();
    game.Expect("You lost the mission!");
    EXPECT_EQ(earned.Coins(), 500);
}

TEST_F(Missions, AGoallessMatchPaysHalf) {
    const Earnings earned;
    BeginMission(game, GP_Type::soccer, [](RaceData& mission) {
        mission.soccer.coin = 1001;
        mission.soccer.time = 3;
    });
    game.Expect("Welldone Driver!", 4);
    EXPECT_EQ(GP::ins()->SP_playerScore + GP::ins()->SP_opponentScore, 0);
    EXPECT_EQ(earned.Coins(), 500);
}

TEST_F(Missions, ADriftComboGrowsEndsAndCountsTowardsTheTarget) {
    BeginMission(game, GP_Type::drift, [](RaceData& mission) { mission.SetPoint(1100); });
    EXPECT_TRUE(ChangeDriftMode::ins()->isOn);
    DriftTextHandler& combo = *DriftTextHandler::ins();
    const auto slide = [&](int ticks) {
        while (ticks-- > 0) combo.Do();
    };
    // A tick is worth 10 points, so 100 ticks make 1,000 with no multiplier shown. The next one
    // counts 1.1 times, adding 11 for 1,011.
    slide(100);
    game.Expect("1,000");
    EXPECT_FALSE(Session::Sees("1.1x"));
    slide(1);
    game.Do("expect 1,011 \n expect 1.1x \n wait 1.4 \n absent \"New Record!\" \n expect \"New Record!\" within 0.4");
    EXPECT_EQ(platform::Prefs::GetInt("drift_record"), 1011);
    game.Wait(2);

    // Nine ticks add 90, and 1011 + 90 = 1101 just passes the target of 1100. The crash ends the
    // combo at once, and being smaller it leaves the record alone.
    slide(9);
    game.Wait(0.5);
    EXPECT_TRUE(GP::MissionRunning()) << "a combo counts only when it has ended";
    Crash(Car(), "", 10);
    game.Expect("You are completed the mission!", 0.1);
    EXPECT_EQ(platform::Prefs::GetInt("drift_record"), 1011);
}

TEST_F(Missions, TheSixthHitWrecksACarForPoints) {
    BeginMission(game, GP_Type::explosion);
    const auto cars = Scenes::FindAll<TrafficCar_Health>();
    const Object& mark = *GP_Explosion::ins()->Checkpoints->Find("Mark");
    // The marked car is recognised by position. It must also be visible, so a wreck still lying
    // under the mark cannot be taken for the next target.
    const auto marked = [&mark](const TrafficCar_Health* car) {
        return IsShown(&mark) && IsShown(car) && Distance(car->Owner().Position(), mark.Position()) < 0.1f;
    };
    const auto found = std::find_if(cars.begin(), cars.end(), marked);
    ASSERT_NE(found, cars.end()) << "the mission points out a car to wreck";
    TrafficCar_Health& parked = **found;
    // A touch this light must not count, or the fifth of the hits that follow would already be the
    // sixth.
    Crash(parked, Tags::kCurrentCar, 0.19f);
    for (int hit = 0; hit < 5; ++hit) Crash(parked, Tags::kCurrentCar, 3);
    EXPECT_EQ(GP_Explosion::ins()->reachedPoints, 0);
    Crash(parked, Tags::kCurrentCar, 3);
    EXPECT_EQ(GP_Explosion::ins()->reachedPoints, parked.points);
    EXPECT_FALSE(IsShown(&parked));
    game.Wait(0.5);
    EXPECT_TRUE(std::any_of(cars.begin(), cars.end(), marked)) << "and then the next";
}

TEST_F(Missions, AChainCountsOnlyInOrderAndAddsTime) {
    BeginMission(game, GP_Type::multyPoints);
    const ObjectList chain = Mission().Cps();
    const float before = GP::ins()->Time;
    // Taking the second checkpoint first must bring no extra time; the clock may only have run on.
    Visit(game, Car().Owner(), *chain[1]);
    EXPECT_LE(GP::ins()->Time, before);
    Visit(game, Car().Owner(), *chain[0]);
    EXPECT_NEAR(GP::ins()->Time, before + static_cast<float>(Mission().multyPoints.addTime), 1);
}

TEST_F(Missions, ARaceKeepsTheBestLapAndSecondPlacePaysHalf) {
    const Earnings earned;
    BeginMission(game, GP_Type::race, [](RaceData& mission) {
        mission.SetLap(2);
        mission.SetCoin(1001);
    });
    const ObjectList route = Mission().Cps();
    FinishRace(game, SpawnCar::ins()->opponents.front());
    Visit(game, SpawnCar::ins()->racers[1]->Owner(), *route[1]);
    // The 5 s pause falls before the first lap is closed at route[0], so that lap is the slow one.
    // The saved time must be that of the quick lap, about 0.1 s for each checkpoint.
    for (int slowly : {5, 0}) {
        for (const Object* checkpoint : route) Visit(game, Car().Owner(), *checkpoint);
        game.Wait(slowly);
    }
    game.Expect("2 / 2");
    Visit(game, Car().Owner(), *route[0]);

    game.Expect("You finished the race as 2");
    EXPECT_EQ(earned.Coins(), 500);
    EXPECT_EQ(earned.Xp(), 15);
    EXPECT_NEAR(platform::Prefs::GetFloat(GameManager::MapTimeKey(0)), 0.1 * Count(route), 1);
    EXPECT_TRUE(art::World().city.Contains(Car().Owner().Position())) << "the ride goes on in the city";
}

} // namespace
} // namespace ruvo::driving
