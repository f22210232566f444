/*
 * Checks what collisions do to the player's car and how it gets back on the road after a crash or
 * a fall. Crash supplies repeatable hits at a chosen speed, and DeepestDent measures the bodywork
 * against the stored original meshes. Damage stays on the car between crashes until RepairNow is
 * called, so the order of hits within a test matters. The reset tests place the car somewhere bad
 * and wait for it to come back.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/GP_NoDamage.h"
#include "game/gameplay/GP_Survival.h"
#include "game/vehicle/FakeCarParticle.h"
#include "game/vehicle/OOM.h"
#include "game/vehicle/ProvingGround.h"

namespace ruvo::test {
namespace {

// Relies on originalMeshData and deformableMeshFilters having the same order, and on denting
// moving vertices without adding or reordering any. The result is the largest single shift, and 0
// for an undamaged car.
float DeepestDent(const Car& car) {
    float deepest = 0;
    for (std::size_t mesh = 0; mesh < car.originalMeshData.size(); ++mesh) {
        const std::vector<Vertex>& now = car.deformableMeshFilters[mesh]->GetMesh()->vertices;
        for (std::size_t i = 0; i < now.size(); ++i) {
            deepest = Max(deepest, Distance(now[i].position, car.originalMeshData[mesh]->vertices[i].position));
        }
    }
    return deepest;
}

/// Throws the player's car at a wall just ahead, and runs until it has struck.
void Crash(ProvingGround& ground, float metresPerSecond, const char* tag = "") {
    Car& car = ground.Player();
    car.VelocityToZer();
    ground.run.Advance(0.2);
    car.Owner().SetPose(kUp * 0.1f, {}); // off the ground, so that its tyres do not slow it
    car.VelocityToZer();
    // The wall's centre is at z = 4 and it is 1 thick, so its near face is at 3.5, in front of a
    // car placed at the origin and facing along z.
    Object& wall = ground.Wall({0, 1, 4}, {20, 2, 1});
    wall.tag = tag;
    car.rigid->SetVelocity(kForward * metresPerSecond);
    // The speed is set again before each step, so the car arrives at full speed whatever slows it
    // on the way. Losing half of it counts as the strike, and 50 steps are the limit if none
    // comes.
    for (int step = 0; step < 50 && car.LocalVelocity().z > metresPerSecond / 2; ++step) {
        car.rigid->SetVelocity(kForward * metresPerSecond);
        ground.run.Frame(Time::kStep);
    }
    // Removed at once, so that the wall is not in the way when the next crash puts the car back.
    wall.DestroyNow();
}

TEST(Damage, AHitSoundsSparksDentsAndJoltsAndRepairSmoothsIt) {
    ProvingGround ground;
    Car& car = ground.SpawnReady();
    Crash(ground, 4);
    EXPECT_FALSE(car.crashSound->IsPlaying());
    EXPECT_TRUE(car.repaired);

    std::vector<MeshPtr> whole;
    for (const MeshRenderer* part : car.deformableMeshFilters) whole.push_back(part->GetMesh());
    Crash(ground, 25);
    // A part that the dent does not reach keeps its mesh, uncopied.
    int kept = 0;
    // Compares the mesh pointers, not their contents. The checks below want some parts untouched
    // and at least one replaced.
    for (std::size_t i = 0; i < whole.size(); ++i) kept += car.deformableMeshFilters[i]->GetMesh() == whole[i];
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, Count(whole));
    EXPECT_TRUE(car.crashSound->IsPlaying());
    EXPECT_FALSE(car.particle->spark->Particles().empty());
    EXPECT_GT(DeepestDent(car), 0.04f);
    EXPECT_EQ(ground.camera.index, 0);

    for (int hit = 0; hit < 6; ++hit) Crash(ground, 110);
    EXPECT_GT(ground.camera.index, 2);
    EXPECT_GT(DeepestDent(car), 0.3f);
    // Repeated hits may not push a vertex further than 0.4 from its original place. The extra
    // 0.0001 allows for rounding.
    EXPECT_LE(DeepestDent(car), 0.4001f);

    car.RepairNow();
    ground.run.Advance(4);
    EXPECT_TRUE(car.repaired);
    EXPECT_LT(DeepestDent(car), 0.002f);
}

TEST(Damage, EachMissionCountsItsOwnKindOfHit) {
    // Without survival a hard hit on a plain wall counts 1 and a soft one nothing. In survival
    // only the hit on an opponent counts, here 2, and an equally hard wall does not.
    const struct {
        bool survival;
        float impact;
        const char* tag;
        float damage;
    } cases[] = {{false, 35, "", 1}, {false, 14, "", 0}, {true, 36, Tags::kOpponent, 2}, {true, 36, "", 0}};
    for (const auto& [survival, impact, tag, damage] : cases) {
        ProvingGround ground;
        const Car& car = ground.SpawnReady();
        RaceData mission;
        ground.missions.raceData = &mission;
        ground.missions.onRace = true;
        auto& noDamage = Object::Make("Rule").Add<GP_NoDamage>();
        survival ? Object::Make("Rule").Add<GP_Survival>().Initialize(5) : noDamage.Initialize(5);
        Crash(ground, impact, tag);
        EXPECT_NEAR(car.curDmg, damage, 0.005f) << impact << " m/s at '" << tag << "'";
    }
}

TEST(Reset, ACarWedgedOnItsRoofIsRightedAfterThreeSeconds) {
    ProvingGround ground;
    Car& car = ground.SpawnReady();
    car.rotSpeed = 0; // or it would roll itself back
    car.Owner().SetPose({0, 1.5f, 0}, Quat::FromEuler(0, 70, 180));
    ground.run.Advance(2.8);
    const float lying = car.Owner().Position().y;
    EXPECT_LT(car.Owner().Up().y, -0.9f);

    EXPECT_LT(ground.Until([&] { return car.Owner().Up().y > 0.99f; }, 1), 1);
    // The car is set 3 metres above where it lay and faces along z again, so its yaw of 70 is
    // dropped as well.
    EXPECT_NEAR(car.Owner().Position().y, lying + 3, 0.05f);
    EXPECT_GT(car.Owner().Forward().z, 0.999f);
}

TEST(Reset, AFallenCarComesBackAndTheResetKeyWaitsForThePauseToEnd) {
    ProvingGround ground;
    Car& car = ground.SpawnReady();
    Object& abyss = Object::Make("OutOfMap");
    abyss.Add<BoxCollider>(Vec3{50000, 20, 50000}, Vec3{0, -30, 0}).AsTrigger();
    abyss.Add<OOM>().pos = Object::Make("Fallback");
    // The first fall ends back on the road at the same x. The second is far out, so the car must
    // return to the Fallback object at the origin.
    for (const auto& [fallsAt, backAt] : {std::pair{Vec3{50, -5, 0}, Vec3{50, 0, 0}}, {{20000, -5, 0}, {}}}) {
        car.Owner().SetPosition(fallsAt);
        ground.run.Advance(5);
        EXPECT_LT(Distance(car.Owner().Position(), backAt), 1);
        EXPECT_TRUE(car.isGrounded);
    }

    for (const float scale : {0.0f, 1.0f}) {
        Time::SetScale(scale);
        ground.Drive({Key::R}, 0.05);
        ground.Drive({}, 0.05);
        // While time stands still the key lifts nothing, 3 * 0 = 0. At normal speed the car is
        // found 3 metres up.
        EXPECT_NEAR(car.Owner().Position().y, 3 * scale, 0.1f);
    }
}

} // namespace
} // namespace ruvo::test
