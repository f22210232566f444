/*
 * Checks that the chase camera keeps the car in sight when walls, cars, awnings or trees get in
 * its way, and that it returns to its usual place afterwards. Fault judges a single frame and
 * names the first thing wrong, or returns an empty string. Tests run it inside Until, which stops
 * at the first bad frame and leaves its text in a local for the final check; a good view runs the
 * full time. ExpectUnblocked checks the undisturbed place.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "game/Layers.h"
#include "game/vehicle/ProvingGround.h"
#include "scenes/driving/WorldBuilder.h"

namespace ruvo::test {
namespace {

constexpr float kRoof = 1.2f; // metres; lower than any car's

// An obstacle together with what is asked of the view near it. The same box is used to build the
// object and to test the camera against it; a room of 0 turns the distance check off.
struct Blocker {
    const char* what;
    Bounds box;
    int layer;
    float room = 0; ///< metres from the roof that the view keeps
};

/// A solid box, or a parked car when it is on the traffic layer.
Object& Place(const Blocker& blocker) {
    Object& object = ProvingGround::Wall(blocker.box.Center(), blocker.box.Size());
    object.SetLayerInTree(blocker.layer);
    if (blocker.layer == Layers::kFakeCar) {
        object.tag = Tags::kFakeCar;
        // Kinematic, so that neither gravity nor a push moves it away from the box that Fault
        // tests against.
        object.Add<Rigidbody>().isKinematic = true;
    }
    return object;
}

/// What is wrong with the view this frame, or nothing.
std::string Fault(const ProvingGround& ground, const Blocker& blocker) {
    const Object& car = ground.Player().Owner();
    const Camera& lens = *ground.camera.cam;
    const Vec3 eye = lens.Owner().Position(), roof = car.TransformPoint(kUp * kRoof);
    // Closer than the near plane, the lens would cut into the solid and show its inside, so
    // touching is not the limit.
    if (blocker.box.DistanceTo(eye) < lens.nearClip) return "the camera is in it";
    if (Physics::Linecast(roof, eye, kAllLayers, &car)) return "it hides the roof";
    if (Distance(roof, eye) < blocker.room) return "the camera sits on the roof";
    const Vec3 seen = lens.WorldToViewport(roof);
    // Viewport coordinates run from 0 to 1, so the roof must lie in the middle 60 percent each
    // way. A z of 0 or less means that it is behind the lens.
    if (seen.z <= 0 || seen.x < 0.2f || seen.x > 0.8f || seen.y < 0.2f || seen.y > 0.8f)
        return "the car is out of frame";
    return "";
}

/// The Part's own chase place: six metres behind, two above.
void ExpectUnblocked(const ProvingGround& ground) {
    const Vec3 car = ground.Player().Owner().Position();
    const Vec3 eye = ground.camera.Owner().Position();
    // Distance is measured on the ground and height apart from it, so the camera may stand in any
    // direction from the car.
    EXPECT_NEAR(Length(Vec3{eye.x - car.x, 0, eye.z - car.z}), ground.camera.distance, 0.05f);
    EXPECT_NEAR(eye.y - car.y, ground.camera.height, 0.05f);
}

TEST(CameraSight, AWallOrACarBehindPullsTheChaseCameraInAndItEasesBackOut) {
    // The house front's near face is 3 m behind the car's origin, which leaves space for a room of
    // 2.5 but not for 5. The two awnings have the same box and differ in layer alone.
    const Blocker blockers[] = {
        {"a house front", {{-20, 0, -5.5f}, {20, 12, -3}}, Layers::kDefault, 2.5f},
        {"a van pulled up behind", {{-1, 0, -8.5f}, {1, 2.2f, -3.2f}}, Layers::kFakeCar, 5},
        {"a car nose to tail", {{-1, 0, -7}, {1, 1.45f, -2.5f}}, Layers::kFakeCar, 5},
        {"an awning over the car", {{-6, 2.1f, -9}, {6, 2.6f, 1}}, Layers::kDefault, 5},
        {"a shop awning, which cars pass under", {{-6, 2.1f, -9}, {6, 2.6f, 1}}, Layers::kOverhangs, 5},
    };
    for (const Blocker& blocker : blockers) {
        SCOPED_TRACE(blocker.what);
        ProvingGround ground;
        ground.SpawnReady();
        ExpectUnblocked(ground);

        Object& object = Place(blocker);
        // One frame lets the camera react to the new object before Fault is asked; from then on
        // each frame has to pass.
        ground.Drive({}, Run::kFrame);
        std::string fault;
        ground.Until([&] { return !(fault = Fault(ground, blocker)).empty(); }, 2);
        EXPECT_EQ(fault, "");

        object.DestroyNow();
        ground.Drive({}, 4);
        ExpectUnblocked(ground);
    }
}

TEST(CameraSight, ACarDrivesThroughAnOverhangThatTheViewKeepsOutOf) {
    ProvingGround ground;
    Car& car = ground.SpawnReady();
    // Must come before the drive: the sign spans heights of 0.4 to 1.8 m, where it would meet the
    // car's body.
    scenes::LeaveOverhangsUntouched();
    // Low enough to stop any car that could run into it.
    Place({"a sign across the road", {{-6, 0.4f, 12}, {6, 1.8f, 14}}, Layers::kOverhangs});
    ground.Launch(car, 40);
    ground.Hold({Key::W});
    ground.Until([&] { return car.Owner().Position().z > 20; }, 3);
    EXPECT_GT(car.Owner().Position().z, 20) << "it passed through";
    EXPECT_GT(car.speed, 35);
}

TEST(CameraSight, AStreetOfHouseFrontsInOneMeshLeavesTheViewAlone) {
    ProvingGround ground;
    ground.SpawnReady();
    // The two rows' box around them takes in the camera, though neither row is near it.
    std::vector<Vec3> fronts;
    for (const float x : {-8.0f, 8.0f}) {
        for (const Vec3 corner : {Vec3{x, 0, -60}, Vec3{x, 0, 60}, Vec3{x, 12, 60}, Vec3{x, 12, -60}})
            fronts.push_back(corner);
    }
    Object& street = Object::Make("Street");
    street.SetLayer(Layers::kNavWalls);
    // Corners 0 to 3 form one wall and 4 to 7 the other, each cut into two triangles. The shared
    // bounds run from x = -8 to 8 and so hold the camera, which shows that the triangles count and
    // not the box.
    street.Add<MeshCollider>(fronts, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
    ground.Drive({}, 1);
    ExpectUnblocked(ground);
}

TEST(CameraSight, RollingBackIntoAWallTheCameraStaysOutOfItAndSeesTheRoof) {
    const Blocker wall{"a house front", {{-20, 0, -10}, {20, 12, -7.5f}}, Layers::kDefault};
    ProvingGround ground;
    Car& car = ground.SpawnReady();
    Place(wall);
    // Slower than a walk, so that the view stays behind the car.
    ground.Launch(car, -8);
    std::string fault;
    ground.Until([&] { return !(fault = Fault(ground, wall)).empty(); }, 5);
    EXPECT_EQ(fault, "");
    // Without this a car that never rolled would pass, since the view starts 1.5 m clear of the
    // wall.
    EXPECT_LT(car.Owner().Position().z, -2) << "it came close to the wall";
}

TEST(CameraSight, HemmedInByATreeAndAWallTheViewFindsAClearPlaceOffTheRoof) {
    struct Corner {
        const char* what;
        std::vector<Bounds> solids;
    };
    // A cypress is a narrow column as tall as a house: no climb over the car's tail gets past it.
    const Corner corners[] = {
        {"a cypress behind the car, before a house front",
         {{{-1.4f, 0, -5.2f}, {1.4f, 10, -2.45f}}, {{-20, 0, -8}, {20, 12, -5.2f}}}},
        {"a cypress by the tail, beside a house front",
         {{{0.8f, 0, -3}, {3.6f, 10, -0.2f}}, {{-20, 0, -5.5f}, {20, 12, -3}}}},
        {"a corner of two house fronts, and a cypress on the open side",
         {{{-20, 0, -5}, {20, 12, -2.6f}}, {{-6, 0, -5}, {-1.3f, 12, 6}}, {{1.3f, 0, -2.6f}, {4.1f, 10, 0.2f}}}},
        {"a crown over the tail, against a house front",
         {{{-20, 0, -6}, {20, 12, -2.6f}}, {{-4, 2.2f, -2.6f}, {4, 7, 0.5f}}}},
    };
    for (const Corner& corner : corners) {
        SCOPED_TRACE(corner.what);
        ProvingGround ground;
        ground.SpawnReady();
        std::vector<Blocker> blockers;
        for (const Bounds& box : corner.solids) {
            blockers.push_back({corner.what, box, Layers::kDefault, 2.5f});
            Place(blockers.back());
        }
        ground.Drive({}, Run::kFrame);
        std::string fault;
        ground.Until(
            [&] {
                for (const Blocker& blocker : blockers) {
                    // The assignment keeps the text of the first solid that spoils the view. When
                    // all of them pass, the last call has left it empty.
                    if (!(fault = Fault(ground, blocker)).empty()) return true;
                }
                return false;
            },
            3);
        EXPECT_EQ(fault, "");
    }
}

TEST(CameraSight, TheEyeTremblesAFewCentimetresFlatOutAndNotAtTownSpeeds) {
    for (const auto& [kmh, least, most] : {std::tuple{50.0f, 0.0f, 0.0f}, {200.0f, 0.005f, 0.03f}}) {
        SCOPED_TRACE(kmh);
        ProvingGround ground;
        Car& car = ground.SpawnReady();
        ground.Launch(car, kmh);
        ground.Hold({Key::W});
        float widest = 0;
        ground.Until(
            [&] {
                // The tremble is the lens's offset from its parent, so the chase movement does not
                // count. The condition returns false throughout, which makes Until run its whole
                // second while the largest offset is kept: none at 50 km/h, 5 mm to 3 cm at 200.
                widest = Max(widest, Length(ground.camera.cam->Owner().LocalPosition()));
                return false;
            },
            1);
        EXPECT_GE(widest, least);
        EXPECT_LE(widest, most);
    }
}

} // namespace
} // namespace ruvo::test
