/*
 * Follows the mechanic through his round of work spots, then checks that the league panel takes
 * him out of it. The first test builds just the showroom and advances time itself, so that it can
 * examine each step; the second plays a whole session, because the panel is reached through the
 * menu.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/ClipAnimation.h"
#include "engine/core/Run.h"
#include "game/gameplay/LeaguePanelHandler.h"
#include "game/menu/CharacterControll.h"
#include "play/Session.h"
#include "scenes/menu/Showroom.h"

namespace ruvo {
namespace {

TEST(Mechanic, TurnsBeforeHeWalksAndWorksAtEverySpotWithoutCrossingTheStand) {
    ruvo::Run run;
    scenes::BuildShowroom();
    CharacterControll& mechanic = *CharacterControll::ins();
    const Object& figure = mechanic.Owner();
    // With both limits at 1 the length of his work does not vary, and 2000 ticks of 0.1 make 200
    // seconds for the whole round.
    mechanic.work_min = mechanic.work_max = 1;

    std::set<const Object*> workedAt;
    std::set<std::string_view> clips;
    for (int tick = 0; tick < 2000; ++tick) {
        const Vec3 before = figure.Position();
        run.Advance(0.1);
        clips.insert(mechanic.anim->Playing());
        // The stand is taken as a circle of radius 4 around the origin.
        ASSERT_GT(Length(figure.Position()), 4);
        const Vec3 step = figure.Position() - before;
        // A tick lasts 0.1 seconds; the factor 0.12 leaves a fifth of slack.
        ASSERT_LE(Length(step), mechanic.positionSpeed * 0.12f);
        // At least 0.8 of each step must point where he faces, about 37 degrees off at most. A
        // tick without movement passes as 0 >= 0.
        ASSERT_GE(Dot(step, figure.Forward()), 0.8f * Length(step)) << "he slides";
        for (const Object* spot : mechanic.paths) {
            const bool there = Distance(spot->Position(), figure.Position()) <= 0.3f;
            // Being near a spot is not enough: he must also face the way the spot does, to within
            // 10 degrees.
            if (there && AngleBetween(spot->Rotation(), figure.Rotation()) < 10) workedAt.insert(spot);
        }
    }
    EXPECT_EQ(workedAt.size(), mechanic.paths.size());
    EXPECT_EQ(clips, (std::set<std::string_view>{"Working", "idle", "walk"}));
}

TEST(Mechanic, StandsByTheCarWhileTheLeaguePanelIsOpen) {
    play::Session game({.player = R"({"km": 100})"});
    game.Do("wait menu \n tap Play \n wait 1 \n tap ModeLeague \n wait 3");
    ASSERT_TRUE(LeaguePanelHandler::ins()->onLeaguePanel);
    const CharacterControll& mechanic = *CharacterControll::ins();
    const Object& figure = mechanic.Owner();
    EXPECT_EQ(figure.Position(), mechanic.leaguePos->Position());
    // leagueRot serves as a point to look at; its own rotation is not used.
    EXPECT_LT(AngleBetween(figure.Forward(), mechanic.leagueRot->Position() - figure.Position()), 1);
    EXPECT_EQ(mechanic.anim->Playing(), "idle");

    LeaguePanelHandler::ins()->Switch(false);
    game.Wait(4);
    EXPECT_GT(Distance(figure.Position(), mechanic.leaguePos->Position()), 1);
}

} // namespace
} // namespace ruvo
