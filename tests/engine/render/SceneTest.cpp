/*
 * Checks what the engine works out about a scene without looking at a picture: what goes into a
 * draw list, which camera is the main one, whose mesh and material an edit touches, and how
 * particles and skid marks are kept. Cube and Put supply the things to be drawn. The draw list
 * tests follow one path: objects are made, Drawables takes them in, and Gather sorts out what one
 * camera's view needs. Time passes only where a test advances its Run, which is why the particle
 * counts can be foretold.
 */
#include <gtest/gtest.h>

#include "art/MeshBuilder.h"
#include "engine/core/Run.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/GroundMarks.h"
#include "engine/render/ParticleSystem.h"

namespace ruvo {
namespace {

// The cube is 1 wide around the origin, so it reaches from -0.5 to 0.5; the bounds checked further
// down count on that.
Mesh Cube() {
    art::MeshBuilder builder;
    builder.Box({}, kOne);
    return builder.Build();
}

// Moves the object and not the mesh, so that several things can share one mesh and be drawn as its
// instances.
MeshRenderer& Put(MeshSource mesh, MaterialPtr material, Vec3 position) {
    auto& renderer = Object::Make("Thing").Add<MeshRenderer>(std::move(mesh), std::move(material));
    renderer.Owner().SetPosition(position);
    return renderer;
}

TEST(DrawList, CullsPicksDetailAndDrawsLikeThingsTogether) {
    ruvo::Run run;
    auto& camera = Object::Make("Camera").Add<Camera>();
    camera.farClip = 100;
    const MeshSource fine = Cube(), coarse = Cube();
    const MaterialPtr material = Material::Lit();
    // The camera looks toward +z from the origin and sees up to 100. Of these five, the ones at 10
    // and 20 are drawn fine, the one at 70 is past 50 and drawn coarse, and those at -10 and 150
    // are left out.
    for (const float z : {70.0f, 10.0f, 20.0f, -10.0f, 150.0f}) Put(fine, material, {0, 0, z}).lods = {{coarse, 50}};
    Put(fine, material, {0, 0, 5}).Owner().SetLayer(kMapLayer);
    Put(fine, material, {0, 0, 5}).Owner().SetActive(false);
    // At a distance of 30 it is past its own limit of 20, though well within the camera's range.
    Put(fine, material, {0, 0, 30}).drawDistance = 20;
    // A backdrop is kept although it is far beyond the far clip. It has a mesh of its own and so
    // cannot join the other instances.
    Put(Cube(), material, {0, 0, 900}).backdrop = true;
    // The comma operator first reports the failure and then returns an empty mesh, as the maker
    // has to return something.
    const auto unseen = [] { return ADD_FAILURE() << "a mesh out of view was made", Mesh{}; };
    // Far to the side, this one can be ruled out by the bounds given here, without its mesh being
    // made.
    Put(MeshSource::Lazy(unseen, Bounds::Around({}, kOne)), material, {50, 0, 10});

    Drawables drawables;
    drawables.Take();
    DrawList list;
    list.Gather(View::Of(camera), drawables);
    // Three entries: two fine cubes in one draw, one coarse cube, and the backdrop last.
    ASSERT_EQ(list.solid.size(), 3u);
    EXPECT_EQ(std::pair(list.solid[0].mesh, list.solid[0].instanceCount), std::pair(fine.Get(), 2));
    EXPECT_EQ(std::pair(list.solid[1].mesh, list.solid[1].instanceCount), std::pair(coarse.Get(), 1));
    EXPECT_GT(list.solid[2].distance, 800);
}

TEST(DrawList, CullsEachCopyWhateverOrderTheCopiesCameIn) {
    ruvo::Run run;
    auto& camera = Object::Make("Camera").Add<Camera>();
    camera.farClip = 100;
    // In a row, and then scattered so that each block of copies spans the row.
    for (const int stride : {1, 37}) {
        // The z values are -59, -57 and so on up to 139. With stride 37 the same hundred places
        // come in another order, each still once because 37 and 100 share no factor: the second
        // copy lands at 15, the fourth at -37. The draw distance of 60 leaves the odd numbers from
        // 1 to 59, which are 30.
        auto& copies = Object::Make("Posts").Add<MeshInstances>(Cube(), Material::Lit());
        copies.drawDistance = 60;
        for (int i = 0; i < 100; ++i)
            copies.Add(Mat4::Compose({0, 0, static_cast<float>(2 * (i * stride % 100) - 59)}));
        Drawables drawables;
        drawables.Take();
        DrawList list;
        list.Gather(View::Of(camera), drawables);
        // Those from 1 to 59 metres ahead.
        ASSERT_EQ(list.solid.size(), 1u);
        EXPECT_EQ(list.solid[0].instanceCount, 30) << stride;
        // Otherwise the next round would gather these posts as well and find more than one entry.
        copies.Owner().DestroyNow();
    }
}

TEST(MeshRenderer, OwnMaterialsDentsAndShapesLeaveOthersAlone) {
    ruvo::Run run;
    Mesh cube = Cube();
    // At full weight the shape lifts each vertex by 2, so a weight of 50 adds 1 and moves the top
    // from 0.5 to 1.5.
    cube.blendShapes = {std::vector(cube.vertices.size(), kUp * 2)};
    const MeshPtr mesh = Share(cube);
    const auto paint = [] { return Material::Shared("paint", [] { return Material::Lit(kBlack); }); };
    MeshRenderer &mine = Put(mesh, paint(), {}), &theirs = Put(mesh, paint(), {});

    // Asking for the own material again has to give the one that was painted white, while the
    // shared paint and its other user stay black.
    mine.OwnMaterial().SetColor("_Color", kWhite);
    EXPECT_EQ(mine.OwnMaterial().GetColor(), kWhite);
    EXPECT_EQ(theirs.SharedMaterial(), paint());
    EXPECT_EQ(paint()->GetColor(), kBlack);

    EXPECT_FLOAT_EQ(mine.WorldBounds().max.y, 0.5f);
    mine.SetBlendShapeWeight(0, 50);
    // Both renderers were given the same mesh. The edit has to show in the bounds of `mine` only,
    // and the other cube stays 1 wide.
    mine.EditMesh().vertices[0].position.x = -3;
    EXPECT_FLOAT_EQ(mine.WorldBounds().max.y, 1.5f);
    EXPECT_FLOAT_EQ(mine.WorldBounds().min.x, -3);
    EXPECT_EQ(theirs.WorldBounds().Size(), kOne);
}

TEST(Camera, TheOneEnabledLastDrawsTheWindow) {
    ruvo::Run run;
    auto &chase = Object::Make("Chase").Add<Camera>(), &intro = Object::Make("Intro").Add<Camera>();
    EXPECT_EQ(Camera::Main(), &intro);
    intro.Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(), &chase);
    chase.Owner().DestroyNow();
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(ParticleSystem, KeepsToItsRateAndLimitAndBurstsWhereItWasMoved) {
    ruvo::Run run;
    // At 30 a second there would be 57 particles after 1.9 seconds, so the limit of 40 decides.
    // None has died by then, as each lives 2 seconds.
    auto& smoke =
        Object::Make("Smoke").Add<ParticleSystem>(ParticleSettings{.rate = 30, .maxParticles = 40, .lifetime = {2, 2}});
    smoke.Play();
    run.Advance(1);
    EXPECT_NEAR(smoke.Particles().size(), 30, 1);
    run.Advance(0.9);
    EXPECT_EQ(smoke.Particles().size(), 40u);
    smoke.Stop();
    // The youngest particle was born before the stop and lives 2 seconds, so 2.1 seconds outlast
    // them all.
    run.Advance(2.1);
    EXPECT_TRUE(smoke.Particles().empty());

    auto& sparks = Object::Make("Sparks").Add<ParticleSystem>(
        ParticleSettings{.rate = 0, .burst = 5, .loop = false, .duration = 0.1f});
    sparks.Play();
    // Moved after Play but before the first frame: the burst has to come out at the new place.
    sparks.Owner().SetPosition({3, 0, 0});
    run.Frame();
    ASSERT_EQ(sparks.Particles().size(), 5u);
    EXPECT_EQ(sparks.Particles()[4].position, (Vec3{3, 0, 0}));
    run.Advance(0.2);
    EXPECT_FALSE(sparks.IsPlaying());
}

TEST(SkidMarks, NeverJoinAcrossAJumpOrToAnOverwrittenPoint) {
    ruvo::Run run;
    auto& marks = Object::Make("Marks").Add<SkidMarks>();
    const int first = marks.Add({}, kUp, 1, -1), second = marks.Add({0, 0, 1}, kUp, 1, first);
    EXPECT_EQ(marks.Find(second)->previous, first);
    // The gap is 89 long, so the new point starts a mark of its own although a predecessor was
    // named.
    EXPECT_EQ(marks.Find(marks.Add({0, 0, 90}, kUp, 1, second))->previous, -1);
    // After as many points as there is room for, the place of `second` holds another point. That
    // one lies where `second` lay, so distance cannot be the reason why the last point must not
    // join it.
    for (int i = 0; i < SkidMarks::kCapacity; ++i) marks.Add({0, 0, 1}, kUp, 1, -1);
    EXPECT_EQ(marks.Find(marks.Add({0, 0, 2}, kUp, 1, second))->previous, -1);
}

} // namespace
} // namespace ruvo
