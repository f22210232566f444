/*
 * Checks the ranking, mission records, navigation arrow and path builders on bare objects, without
 * a game session. A Run is made first in these tests; they then fill the components' public fields
 * by hand, call one method and read back positions, visibility or places.
 */
#include <gtest/gtest.h>

#include "engine/core/Run.h"
#include "game/gameplay/Navigation.h"
#include "game/gameplay/NavigationArrow.h"
#include "game/gameplay/PosHandler.h"
#include "game/gameplay/RaceData.h"
#include "game/gameplay/RacerData.h"
#include "game/vehicle/Kovra_AIWaypointsContainer.h"

namespace ruvo {
namespace {

ObjectList Points(std::initializer_list<float> zs) {
    ObjectList points;
    for (float z : zs) points.emplace_back(Object::Make("Point"))->SetPosition(kForward * z);
    return points;
}

// Level cars take the last place of their group: lap 2 is first even at checkpoint 0, the two cars
// at lap 1, checkpoint 30 are both third, and checkpoint 4 comes fourth.
TEST(RacePositions, LapsOutweighCheckpointsAndLevelCarsShareTheWorsePlace) {
    ruvo::Run run;
    auto& ranking = Object::Make("Ranking").Add<PosHandler>();
    for (const auto& [lap, checkpoint] : {std::pair{1, 30}, {2, 0}, {1, 30}, {1, 4}}) {
        RacerData& car = *ranking.cars.emplace_back(Object::Make("Car").Add<RacerData>());
        car.curLap = lap;
        car.currentId = checkpoint;
    }
    std::vector<int> places;
    for (const RacerData* car : ranking.cars) places.push_back(ranking.Pos(*car));
    EXPECT_EQ(places, (std::vector{3, 1, 3, 4}));
    EXPECT_EQ(RacerData::GetFractionOfPathCovered(kUp, kRight, kRight), 0) << "a segment without length";
}

TEST(MissionRecord, HandsOutRoutesInTurnAndCopesWithEmptyLists) {
    ruvo::Run run;
    RaceData record;
    for (int type = 0; type < kMissionTypeCount; ++type) {
        record.type = static_cast<GP_Type>(type);
        record.SetRandomCP();
        EXPECT_TRUE(record.Cps().empty());
        EXPECT_EQ(record.Time(), 0);
        EXPECT_EQ(record.WP(), nullptr);
    }
    for (int i = 0; i < 3; ++i) record.race.wp.emplace_back(Object::Make("Route").Add<Kovra_AIWaypointsContainer>());
    // WP moves the index on before it hands out a route, and wraps round: from 1 it gives route 2,
    // then route 0.
    record.race.wpIndex = 1;
    EXPECT_EQ(record.WP(), record.race.wp[2]);
    EXPECT_EQ(record.WP(), record.race.wp[0]);
}

TEST(NavigationArrow, DipsByTheRootOfTheDistanceAndSurvivesLosingItsTarget) {
    ruvo::Run run;
    auto& navigation = Object::Make("Navigation").Add<NavigationArrow>();
    const ObjectList points = Points({0, 0, 4, 900});
    navigation.arrow = points[0];
    navigation.Initialize(points[1]);
    navigation.InitializeRace(true);
    // The expected slope is the dip over the distance. At 4 the dip is the root, 2; at 900 the
    // root would be 30, but 20 is expected, so the dip has a ceiling.
    for (const auto& [target, slope] : {std::pair{2, 2.0f / 4}, {3, 20.0f / 900}}) {
        navigation.SetTarget(points[target]);
        run.Frame();
        EXPECT_NEAR(-points[0]->Forward().y / points[0]->Forward().z, slope, 1e-3);
    }
    points[3]->DestroyNow();
    run.Frame();
    EXPECT_TRUE(IsFinite(points[0]->Forward()));
}

TEST(Paths, ASegmentIsJoinedAtItsNearEndAndOneThatFollowsOnlyItselfEndsThePath) {
    ruvo::Run run;
    auto& first = Object::Make("First").Add<Navigation_Points>();
    auto& second = Object::Make("Second").Add<Navigation_Points>();
    first.cps = Points({0, 10});
    second.cps = Points({30, 20});
    // `second` leads only to itself, which has to end the path instead of looping. The path runs
    // 0, 10, then 20 and 30, since 20 is the end of `second` nearer to 10; the fifth checkpoint
    // has no point left and is hidden.
    first.nextPoints_2 = second.nextPoints_2 = {second};
    auto& navigation = Object::Make("Navigation").Add<Navigation>();
    navigation.points = {first};
    navigation.checkPoints = Points({0, 0, 0, 0, 0});
    navigation.CreatePath();
    EXPECT_EQ(navigation.checkPoints[2]->Position().z, 20);
    EXPECT_TRUE(IsShown(navigation.checkPoints[3]) && !IsShown(navigation.checkPoints[4]));

    auto& row = Object::Make("Row").Add<RacePath>();
    row.points = Points({1, 2, 3, 4});
    row.cps = Points({0, 0, 0, 0});
    // Checkpoint 1 is moved to its point yet stays hidden, as does 3; between the bounds 1 and 3,
    // just checkpoint 2 is shown.
    row.GetPath(1, 3);
    EXPECT_EQ(row.cps[1]->Position().z, 2);
    EXPECT_TRUE(!IsShown(row.cps[1]) && IsShown(row.cps[2]) && !IsShown(row.cps[3]));
    row.GetPath(); // fewer points than a stretch needs
}

} // namespace
} // namespace ruvo
