#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>
#include <set>

#include "engine/core/Run.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"

namespace ruvo {
namespace {

using testing::ElementsAre;

/// Writes down what happens to its object.
struct Witness : Component {
    std::vector<std::string> log;
    Vec3 relativeVelocity, normal;
    std::function<void(Object&)> onTouch;

    void OnContactBegin(const Contact& contact) override {
        relativeVelocity = contact.relativeVelocity;
        normal = contact.points.at(0).normal;
        log.push_back("hit " + contact.Tag());
        if (onTouch) onTouch(contact.OtherObject());
    }
    void OnContactEnd(const Contact& contact) override { log.push_back("part " + contact.Tag()); }
    void OnTriggerEnter(Collider& other) override {
        log.push_back("enter " + other.Tag());
        if (onTouch) onTouch(other.BodyObject());
    }
    void OnTriggerExit(Collider& other) override { log.push_back("exit " + other.Tag()); }
};

BoxCollider& Block(const char* tag, Vec3 position, Vec3 size = kOne) {
    Object& object = Object::Make(tag);
    object.tag = tag;
    object.SetPosition(position);
    return object.Add<BoxCollider>(size);
}

Rigidbody& Floating(const char* tag, Vec3 position, Vec3 velocity = {}, Vec3 size = kOne) {
    Rigidbody& body = Block(tag, position, size).Owner().Add<Rigidbody>(10);
    body.useGravity = false;
    body.SetVelocity(velocity);
    return body;
}

/// A wall across the z axis, with no thickness.
void SheetAt(float z) {
    Object::Make("Sheet").Add<MeshCollider>(std::vector<Vec3>{{-9, -9, z}, {9, -9, z}, {9, 9, z}, {-9, 9, z}},
                                            std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
}

TEST(Physics, EachForceModeActsForOneStep) {
    const struct {
        ForceMode mode;
        float speed, spin;
    } cases[] = {{ForceMode::Force, 0.004f, 0.024f},
                 {ForceMode::Acceleration, 0.04f, 0.04f},
                 {ForceMode::Impulse, 0.2f, 1.2f},
                 {ForceMode::VelocityChange, 2, 2}};
    for (const auto& [mode, speed, spin] : cases) {
        ruvo::Run run;
        Rigidbody& body = Floating("Box", {});
        body.angularDrag = 0;
        body.Owner().SetEuler({0, 90, 0});
        body.AddRelativeForce({0, 0, 2}, mode);
        body.AddTorque({0, 2, 0}, mode);
        run.Advance(0.2);
        EXPECT_NEAR(body.Velocity().x, speed, 1e-5f);
        EXPECT_NEAR(body.AngularVelocity().y, spin, 1e-5f);
    }
}

TEST(Physics, FramesSeeEvenMotionThatNeitherTurningNorANewCentreOfMassDisturbs) {
    ruvo::Run run;
    Rigidbody& body = Floating("Box", {}, {0, 0, 60});
    run.Advance(0.1);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = body.Owner().Position().z;
        body.Owner().SetEuler({0, 10.0f * static_cast<float>(frame), 0});
        body.SetCenterOfMass({0, 0, 0.1f * static_cast<float>(frame)});
        run.Frame();
        EXPECT_NEAR(body.Owner().Position().z - before, 1, 0.01f);
    }
}

TEST(Physics, ADroppedBoxComesToRestSleepsAndIsWokenByABlow) {
    ruvo::Run run;
    Block("Floor", {0, -0.5f, 0}, {100, 1, 100});
    Rigidbody& box = Floating("Box", {0, 3, 0});
    box.useGravity = true;
    run.Advance(3);
    EXPECT_TRUE(box.IsSleeping());
    EXPECT_NEAR(box.Owner().Position().y, 0.5f, 0.03f);

    Floating("Ram", {0, 0.6f, -5}, {0, 0, 20});
    run.Advance(1);
    EXPECT_GT(box.Owner().Position().z, 2);
}

TEST(Physics, NothingJumpsAThinWallAtTopSpeed) {
    for (float start = 0; start < 2.5f; start += 0.4f) {
        ruvo::Run run;
        SheetAt(20);
        Rigidbody& body = Floating("Car", {0, 0, start}, {0, 0, 125}, {1.8f, 1.2f, 4.4f});
        body.Owner().SetEuler({0, 90, 0});
        run.Advance(0.4);
        EXPECT_LT(body.Owner().Position().z, 20) << "from " << start;
    }
}

TEST(Physics, BothSidesHearOfAContactOnceWithTheVelocityBeforeIt) {
    ruvo::Run run;
    Witness& wall = Block("Wall", {0, 0, 5}, {9, 9, 1}).Owner().Add<Witness>();
    Rigidbody& body = Floating("Car", {}, {0, 0, 20});
    body.Owner().AddChild("Bumper").Add<BoxCollider>();
    Witness& car = body.Owner().Add<Witness>();
    car.onTouch = [&](Object&) { body.AddForce({0, 0, -5}, ForceMode::VelocityChange); };
    run.Advance(1);

    EXPECT_THAT(car.log, ElementsAre("hit Wall", "part Wall"));
    EXPECT_THAT(wall.log, ElementsAre("hit Car", "part Car"));
    EXPECT_NEAR(car.relativeVelocity.z, -20, 0.01f);
    EXPECT_NEAR(wall.relativeVelocity.z, 20, 0.01f);
    EXPECT_NEAR(car.normal.z, -1, 0.01f);
    EXPECT_LT(body.Velocity().z, -4.9f) << "a push from the hook acts in the next step";
}

TEST(Physics, HooksMayDestroyWhatTheyAreToldOf) {
    for (const auto destroy : {&Object::Destroy, &Object::DestroyNow}) {
        ruvo::Run run;
        const Ref<Object> wall = Block("Wall", {0, 0, 3}, {9, 9, 1}).Owner();
        const Ref<Object> gate = Block("Gate", {0, 0, 3}, {9, 9, 1.1f}).AsTrigger().Owner();
        std::vector<Ref<Object>> cars;
        for (const float x : {-2.0f, 2.0f}) {
            Object& car = *cars.emplace_back(Floating("Car", {x, 0, 0}, {0, 0, 10}).Owner());
            car.Add<Witness>().onTouch = [&, destroy, self = &car](Object&) {
                for (Object* doomed : {wall.Get(), gate.Get(), self}) {
                    if (doomed) (doomed->*destroy)();
                }
            };
        }
        run.Advance(1);
        EXPECT_FALSE(wall || gate || cars[0]);
        EXPECT_TRUE(Physics::OverlapSphere({-2, 0, 3}, 1).empty());
    }
}

TEST(Physics, ATriggerReportsEachBodyOnceHoweverItCameAndWent) {
    ruvo::Run run;
    Witness& zone = Block("Zone", {}, kOne * 10).AsTrigger().Owner().Add<Witness>();
    Rigidbody& car = Floating("Car", {0, 0, -8}, {0, 0, 10});
    car.Owner().AddChild("Bumper").Add<SphereCollider>();
    car.Owner().AddChild("Aura").Add<SphereCollider>(3).AsTrigger();
    Witness& driver = car.Owner().Add<Witness>();
    run.Advance(0.8);
    car.Sleep();
    run.Advance(0.1);
    EXPECT_THAT(zone.log, ElementsAre("enter Car"));

    zone.Owner().SetActive(false);
    zone.Owner().SetActive(true);
    run.Advance(0.1);
    car.Owner().SetPosition({100, 0, 0});
    run.Advance(0.1);
    EXPECT_THAT(zone.log, ElementsAre("enter Car", "exit Car", "enter Car", "exit Car"));
    EXPECT_THAT(driver.log, ElementsAre("enter Zone", "exit Zone", "enter Zone", "exit Zone"));

    zone.Owner().SetPosition({100, 0, 0});
    run.Advance(0.1);
    EXPECT_EQ(zone.log.back(), "enter Car");
}

TEST(Physics, ABodyMovedByPositionMeetsTriggersAndShovesOthers) {
    ruvo::Run run;
    Witness& zone = Block("Zone", {0, 0, 4}).AsTrigger().Owner().Add<Witness>();
    Rigidbody& crate = Floating("Crate", {0, 0, 8});
    crate.Sleep();
    Object& van = Block("Van", {}).Owner();
    van.SetActive(false);
    van.Add<Rigidbody>().isKinematic = true;
    Witness& driver = van.Add<Witness>();
    van.SetActive(true);
    for (int step = 0; step < 50; ++step) {
        van.SetPosition(van.Position() + kForward * (10 * Time::kStep));
        run.Frame(Time::kStep);
    }
    EXPECT_THAT(zone.log, ElementsAre("enter Van", "exit Van"));
    EXPECT_THAT(driver.log, testing::Contains("hit Crate"));
    EXPECT_NEAR(driver.relativeVelocity.z, -10, 0.1f);
    EXPECT_GT(crate.Owner().Position().z, van.Position().z + 0.9f);
}

TEST(Physics, LayersPartAtOnceAndMeetAgainInTheNextScene) {
    ruvo::Run run;
    Block("Floor", {0, -0.5f, 0}, {9, 1, 9}).Owner().SetLayer(3);
    Rigidbody& box = Floating("Box", {0, 0.5f, 0});
    box.useGravity = true;
    run.Advance(0.5);
    Physics::IgnoreLayerCollision(0, 3);
    run.Advance(1);
    EXPECT_LT(box.Owner().Position().y, -3);

    Scenes::Register(0, [] {});
    Scenes::LoadNow(0);
    EXPECT_TRUE(Physics::LayersCollide(3, 0));
}

TEST(Physics, RaysFindTheNearestSolidThatTheyEnterFromOutside) {
    ruvo::Run run;
    Block("Around", {}, kOne * 2);
    Block("Zone", {0, 0, 3}).AsTrigger();
    Object& ball = Object::Make("Ball");
    ball.Add<SphereCollider>(1, Vec3{0, 0, 6});
    Object& barrel = Object::Make("Barrel");
    barrel.Add<ConvexCollider>(ConvexCollider::CylinderPoints(1, 2));
    barrel.SetLayer(4);
    barrel.SetPosition({0, -1, 10});
    SheetAt(20);

    const auto distance = [](LayerMask layers, const Object* ignore) {
        return Physics::Raycast({}, {0, 0, 7}, 30, layers, ignore).value_or(RayHit{}).distance;
    };
    EXPECT_NEAR(distance(kAllLayers, nullptr), 5, 0.01f);
    EXPECT_NEAR(distance(kAllLayers, &ball), 9, 0.02f);
    EXPECT_NEAR(distance(LayerBit(0), &ball), 20, 0.01f);
    barrel.SetPosition({0, -1, 15});
    EXPECT_NEAR(distance(LayerBit(4), nullptr), 14, 0.02f);
    EXPECT_FALSE(Physics::Linecast({}, {0, 0, 4.9f}));

    const std::vector<Collider*> found = Physics::OverlapSphere({0, 0, 4}, 3.5f, kAllLayers, 2);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->Owner().name, "Zone");
    EXPECT_EQ(found[1]->Owner().name, "Ball");
    // The triggers alone, with the solids around and beside them left out.
    const std::vector<Collider*> triggers = Physics::OverlapTriggers({0, 0, 4}, 3.5f);
    ASSERT_EQ(triggers.size(), 1u);
    EXPECT_EQ(triggers[0], found[0]);
    EXPECT_TRUE(Physics::OverlapTriggers({0, 0, 4}, 3.5f, ~LayerBit(0)).empty());
}

TEST(Physics, RaysCastTogetherHitWhatEachWouldAlone) {
    ruvo::Run run;
    Block("Post", {2.5f, 0, 6});
    Block("Wall", {0, 0, 12}, {20, 4, 1});
    Block("Crate", {-3, 0, 5}).Owner().SetLayer(4);
    Object& ball = Object::Make("Ball");
    ball.Add<SphereCollider>(1, Vec3{0, 0, 6});
    Floating("Van", {-1, 0, 9}, {}, {2, 2, 4});
    run.Advance(Time::kStep);

    std::vector<Physics::Reach> rays = {{{0, 0, 0}, 10}, {{0, 0, 1}, 0}};
    for (int i = -8; i <= 8; ++i) {
        const float angle = static_cast<float>(i) * 12 * kDegToRad;
        rays.push_back({Vec3{std::sin(angle), 0.02f * static_cast<float>(i % 3), std::cos(angle)} * 2,
                        13 + 3.0f * static_cast<float>(i % 2)});
    }
    std::set<std::string> met;
    for (const auto& [layers, ignore] : std::initializer_list<std::pair<LayerMask, const Object*>>{
             {kAllLayers, nullptr}, {kAllLayers, &ball}, {LayerBit(4), nullptr}}) {
        const std::vector<std::optional<RayHit>> together = Physics::Raycasts({}, rays, layers, ignore);
        ASSERT_EQ(together.size(), rays.size());
        for (std::size_t i = 0; i < rays.size(); ++i) {
            const std::optional<RayHit> alone = Physics::Raycast({}, rays[i].direction, rays[i].length, layers, ignore);
            ASSERT_EQ(together[i].has_value(), alone.has_value()) << i;
            if (!alone) continue;
            met.insert(alone->collider->Owner().name);
            EXPECT_EQ(together[i]->collider, alone->collider) << i;
            EXPECT_EQ(together[i]->distance, alone->distance) << i;
        }
    }
    // Statics and a mover, each nearest to some ray.
    EXPECT_THAT(met, testing::UnorderedElementsAre("Ball", "Crate", "Post", "Van", "Wall"));
}

TEST(Physics, ATurnedBoxIsMetWhereItIsNotWhereItsBoundsAre) {
    ruvo::Run run;
    // Turned by 45 degrees about the vertical: seen from above a diamond whose faces lie 0.5 m from its middle and
    // whose corners reach 0.71 m out along x and z, as far as its bounds in the world's axes.
    Object& box = Block("Box", {}).Owner();
    box.SetRotation(Quat::FromEuler(0, 45, 0));
    const struct {
        Vec3 centre;
        float radius;
        bool meets;
    } cases[] = {
        {{0.69f, 0, 0.69f}, 0.45f, false},    // off a face, well inside the bounds
        {{0.6f, 0, 0.6f}, 0.45f, true},       // into the face
        {{0.4f, 0.53f, 0.4f}, 0.05f, false},  // beside the top's edge, inside the bounds
        {{0.33f, 0.53f, 0.33f}, 0.05f, true}, // on the top
    };
    for (const auto& [centre, radius, meets] : cases) {
        EXPECT_EQ(!Physics::OverlapSphere(centre, radius).empty(), meets) << centre.x << " " << centre.y;
    }
}

/// The nearest crossing of the ray with the triangles, found one by one, or nothing where a ray passes so near an edge
/// that it may count either way.
std::optional<std::optional<float>> Crossing(Vec3 origin, Vec3 direction, float length,
                                             const std::vector<Vec3>& corners,
                                             const std::vector<std::uint32_t>& triangles) {
    std::optional<float> nearest;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const Vec3 a = corners[triangles[i]], ab = corners[triangles[i + 1]] - a, ac = corners[triangles[i + 2]] - a;
        const Vec3 across = Cross(direction, ac);
        const float det = Dot(ab, across);
        if (std::abs(det) < 1e-9f) continue;
        const Vec3 from = origin - a;
        const float u = Dot(from, across) / det, v = Dot(direction, Cross(from, ab)) / det;
        const float t = Dot(ac, Cross(from, ab)) / det;
        if (t < 0 || t > length || u < -1e-3f || v < -1e-3f || u + v > 1 + 1e-3f) continue;
        if (u < 1e-3f || v < 1e-3f || u + v > 1 - 1e-3f) return std::nullopt;
        if (!nearest || t < *nearest) nearest = t;
    }
    return nearest;
}

TEST(Physics, RaysMeetABigMeshWhereverItsTrianglesAreAndNowhereElse) {
    ruvo::Run run;
    // A low wall round a ring, away from the origin, and a ramp inside it: a mesh whose bounds hold much empty room.
    std::vector<Vec3> corners;
    std::vector<std::uint32_t> triangles;
    const Vec3 middle{30, 0, -20};
    constexpr int kPieces = 48;
    for (int i = 0; i < kPieces; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kPieces;
        const Vec3 at = middle + Vec3{std::cos(angle), 0, std::sin(angle)} * 40;
        corners.push_back(at);
        corners.push_back(at + kUp * 2);
    }
    for (std::uint32_t i = 0; i < kPieces; ++i) {
        const std::uint32_t next = (i + 1) % kPieces;
        for (const std::uint32_t corner : {2 * i, 2 * next, 2 * next + 1, 2 * i, 2 * next + 1, 2 * i + 1}) {
            triangles.push_back(corner);
        }
    }
    const auto ramp = static_cast<std::uint32_t>(corners.size());
    for (const Vec3 corner : {Vec3{0, 0, 0}, Vec3{6, 1, 0}, Vec3{6, 1, 4}}) corners.push_back(middle + corner);
    for (std::uint32_t i = 0; i < 3; ++i) triangles.push_back(ramp + i);
    Object::Make("Ring").Add<MeshCollider>(corners, triangles);

    std::mt19937 random(16);
    std::uniform_real_distribution<float> spread(-1, 1);
    int hits = 0, misses = 0;
    for (int ray = 0; ray < 4000; ++ray) {
        // Long and short rays across the ring, and short ones down onto the ramp, as wheels look for the ground.
        const bool down = ray % 3 == 0;
        const Vec3 origin = middle + (down ? Vec3{3 + 3.5f * spread(random), 1.2f, 2 + 2.5f * spread(random)}
                                           : Vec3{45 * spread(random), 1 + 0.9f * spread(random), 45 * spread(random)});
        const Vec3 direction = Normalized(down ? Vec3{0.05f * spread(random), -1, 0.05f * spread(random)}
                                               : Vec3{spread(random), 0.2f * spread(random), spread(random)});
        const float length = down ? 0.3f + 0.5f * (spread(random) + 1) : ray % 2 ? 3 : 30;
        const auto expected = Crossing(origin, direction, length, corners, triangles);
        if (!expected) continue;
        const std::optional<RayHit> hit = Physics::Raycast(origin, direction, length);
        ASSERT_EQ(hit.has_value(), expected->has_value()) << ray;
        if (!hit) {
            ++misses;
            continue;
        }
        EXPECT_NEAR(hit->distance, **expected, 0.01f) << ray;
        ++hits;
    }
    EXPECT_GT(hits, 200);
    EXPECT_GT(misses, 400);
}

} // namespace
} // namespace ruvo
