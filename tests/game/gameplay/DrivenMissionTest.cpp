#include "game/gameplay/Driving.h"

namespace ruvo::driving {
namespace {

struct Case {
    const char* name;
    GP_Type type;
};

void PrintTo(const Case& mission, std::ostream* out) { *out << mission.name; }

const Case kCases[] = {{"Race", GP_Type::race}, {"Freight", GP_Type::freight}, {"MultiPoints", GP_Type::multyPoints}, {"Speed", GP_Type::speed}, {"NoDamage", GP_Type::noDamage}, {"MultiSpeed", GP_Type::multySpeed}, {"Survival", GP_Type::survival}, {"Explosion", GP_Type::explosion}, {"Soccer", GP_Type::soccer}, {"Park", GP_Type::park}, {"Drift", GP_Type::drift}};

class DrivenMission : public testing::TestWithParam<Case> {
protected:
    DrivenMission() { EnterFreeRide(game); }

    Session game{{.player = "{}"}};
};

TEST_P(DrivenMission, IsWonWithTheKeysAsItIsAuthored) {
    const Earnings earned;
    BeginMission(game, GetParam().type, [](RaceData& mission) { mission.SetLap(1); });
    game.SetAutopilot(true);
    ASSERT_TRUE(MissionEnds(game, 300));
    EXPECT_TRUE(Session::Sees("Welldone Driver!")) << Session::Describe();
    EXPECT_GT(earned.Coins(), 0);
}

INSTANTIATE_TEST_SUITE_P(Gameplay, DrivenMission, testing::ValuesIn(kCases), [](const auto& each) { return each.param.name; });

} // namespace
} // namespace ruvo::driving
