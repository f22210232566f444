#include <gtest/gtest.h>

#include "engine/core/Curve.h"
#include "engine/core/Object.h"
#include "engine/core/Run.h"
#include "engine/core/Strings.h"

namespace ruvo {
namespace {

TEST(Axes, PositiveTurnsGoRightNoseDownAndRightSideUp) {
    EXPECT_LT(Distance(Quat::FromEuler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Quat::FromEuler(90, 0, 0) * kForward, -kUp), 1e-5f);
    EXPECT_LT(Distance(Quat::FromEuler(0, 0, 90) * kRight, kUp), 1e-5f);
}

TEST(Axes, EulerAnglesReadBackWithin360AndFacingRestoresTheRotation) {
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -170, -30}, {350, 190, 330}}, {{170, 10, 0}, {10, 190, 180}},
        {{90, 40, 0}, {90, 40, 0}},   {{0, 0, 180}, {0, 0, 180}},          {{0, 180, 0}, {0, 180, 0}},
    };
    for (const auto& [set, read] : cases) {
        const Quat rotation = Quat::FromEuler(set);
        EXPECT_LT(Distance(rotation.Euler(), read), 0.05f) << set.x << ' ' << set.y << ' ' << set.z;
        EXPECT_LT(AngleBetween(Quat::Facing(rotation * kForward, rotation * kUp), rotation), 0.05f);
    }
}

TEST(Pose, ReparentingKeepsTheWorldPoseAndChildrenFollow) {
    ruvo::Run run;
    Object& parent = Object::Make("parent");
    parent.SetPose({5, 0, 0}, Quat::FromEuler(0, 90, 0));
    parent.SetLocalScale(kOne * 2);
    Object& child = Object::Make("child");
    child.SetPosition({9, 1, 0});

    child.SetParent(&parent);
    EXPECT_LT(Distance(child.LocalPosition(), {0, 0.5f, 2}), 1e-4f);
    EXPECT_LT(Distance(child.Forward(), kForward), 1e-4f);
    EXPECT_EQ(child.Scale(), kOne);

    parent.SetEuler({});
    EXPECT_LT(Distance(child.Position(), {5, 1, 4}), 1e-4f);
}

TEST(Curves, PassThroughTheirKeysAndHoldBeyondThem) {
    const Curve linear = Curve::Linear({{0, 1}, {4, 3}, {2, 5}});
    EXPECT_FLOAT_EQ(linear.Evaluate(-1), 1);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 2);
    EXPECT_FLOAT_EQ(linear.Evaluate(3), 4);
    EXPECT_FLOAT_EQ(linear.Evaluate(9), 3);
    EXPECT_FLOAT_EQ((Curve{{0, 0}, {1, 32}}.Evaluate(0.25f)), 5);
}

TEST(Strings, CountCharactersAndSurviveBrokenBytes) {
    const std::string mixed = "aسلام€😀";
    EXPECT_EQ(CharCount(mixed), 7);
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(mixed)), mixed);
    EXPECT_EQ(ToUpper(mixed), "Aسلام€😀");
    EXPECT_EQ(DecodeUtf8("\xC0\x80"
                         "a\xE2\x82"),
              U"\uFFFDa\uFFFD");
}

} // namespace
} // namespace ruvo
