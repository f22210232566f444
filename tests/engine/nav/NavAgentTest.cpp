#include "engine/nav/NavAgent.h"

#include <gtest/gtest.h>

#include "engine/core/Run.h"

namespace ruvo {
namespace {

void Pave(Vec3 low, Vec3 high, NavArea area) {
    Object::Make("Road").Add<NavSurface>(std::vector<Vec3>{low, {low.x, 0, high.z}, high, {high.x, 0, low.z}},
                                         std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}, area);
}

/// A track shaped like an L over several tiles, and an open square that cuts its corner.
NavAgent& AgentAtTheFootOfAnL() {
    Pave({-10, 0, -10}, {10, 0, 210}, NavArea::Walkable);
    Pave({-10, 0, 190}, {210, 0, 210}, NavArea::Walkable);
    Pave({0, 0, -10}, {210, 0, 200}, NavArea::Open);
    return Object::Make("Agent").Add<NavAgent>();
}

TEST(NavAgent, KeepsToItsAreasAllTheWayRoundACorner) {
    ruvo::Run run;
    NavAgent& agent = AgentAtTheFootOfAnL();
    Object& walker = agent.Owner();
    EXPECT_EQ(agent.DesiredVelocity(), Vec3{});

    const Vec3 goal{200, 0, 200};
    agent.areaMask = NavAreaBit(NavArea::Walkable);
    agent.SetDestination(goal);
    for (int frame = 0; frame < 900 && Distance(walker.Position(), goal) > 1; ++frame) {
        walker.SetPosition(walker.Position() + agent.DesiredVelocity() * 0.5f);
        ASSERT_TRUE(walker.Position().x < 13 || walker.Position().z > 187) << "off the track in frame " << frame;
        run.Frame();
    }
    EXPECT_LT(Distance(walker.Position(), goal), 1.01f);
}

TEST(NavAgent, GoesStraightOverOpenGroundAndOffTheMesh) {
    ruvo::Run run;
    NavAgent& agent = AgentAtTheFootOfAnL();
    agent.SetDestination({200, 0, 200});
    for (int search = 0; search < 8; ++search) {
        agent.DesiredVelocity();
        run.Advance(0.25);
    }
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_LT(AngleBetween(agent.DesiredVelocity(), {1, 0, 1}), 1);

    agent.Owner().SetPosition({500, 0, 200});
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_LT(AngleBetween(agent.DesiredVelocity(), -kRight), 1);
}

} // namespace
} // namespace ruvo
