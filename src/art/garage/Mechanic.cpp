/*
 * Describes the mechanic as ten rigid limbs and works out the angles that move them. MechanicLimbs
 * gives the fixed part: a mesh for each limb, its parent and the place of its joint. The pose
 * functions hold no state; they turn a time into one set of Euler angles per limb. Both sides are
 * indexed by Joint, so the limb list, the enum and the poses must keep one order.
 */
#include "art/garage/Mechanic.h"

#include "art/shape/Solids.h"

namespace ruvo::art::garage {
namespace {

using namespace shape;

constexpr Coating kOveralls{Color::Hex(0x2F6FD8), 0.15f};
constexpr Coating kShirt{Color::Hex(0xE9ECF0), 0.15f};
constexpr Coating kSkin{Color::Hex(0xD9A07A), 0.25f};
constexpr Coating kCap{Color::Hex(0xE8502A), 0.2f};
constexpr Coating kLeather{Color::Hex(0x2B2320), 0.3f};
constexpr Coating kSteel{Color::Hex(0xD5D9E0), 0.8f, 0.5f};

// Parents come before their children. The names convert to int, as they serve both as indices into
// a pose and as the parent numbers in the limb list. The count must stay last.
enum Joint {
    kTorso,
    kHead,
    kRightArm,
    kRightForearm,
    kLeftArm,
    kLeftForearm,
    kRightThigh,
    kRightShin,
    kLeftThigh,
    kLeftShin,
    kJointCount
};

Shape Torso() {
    Shape torso = Blob({0.43f, 0.42f, 0.24f}, 2.8f, kShirt).Move(kUp * 0.36f);
    torso.Add(Blob({0.38f, 0.44f, 0.26f}, 3, kOveralls).Move(kUp * 0.1f));
    // Bib, straps and belt are cut to stand out from what they lie on: the belt is 0.385 by 0.27
    // round overalls of 0.38 by 0.26.
    torso.Add(SoftBlock({0.24f, 0.2f, 0.255f}, 0.02f, kOveralls).Move(kUp * 0.33f));
    torso.AddPair(SoftBlock({0.05f, 0.2f, 0.235f}, 0.02f, kOveralls).Move({0.095f, 0.47f, 0}));
    return torso.Add(SoftBlock({0.385f, 0.05f, 0.27f}, 0.02f, kLeather).Move(kUp * 0.06f));
}

Shape Head() {
    Shape head = Capsule({}, kUp * 0.08f, 0.05f, 0.05f, kSkin)
                     .Add(Blob({0.19f, 0.24f, 0.21f}, 2.3f, kSkin).Move({0, 0.15f, 0.01f}));
    head.Add(Blob({0.205f, 0.13f, 0.225f}, 2.3f, kCap).Move(kUp * 0.235f));
    head.Add(Blob({0.18f, 0.02f, 0.2f}, 2.3f, kCap, 8).Move({0, 0.215f, 0.11f}));
    head.Add(Blob({0.035f, 0.05f, 0.05f}, 2, kSkin, 6).Move({0, 0.145f, 0.115f}));
    head.Add(Block({0.075f, 0.016f, 0.02f}, kLeather).Move({0, 0.108f, 0.107f}));
    return head.AddPair(Block({0.018f, 0.018f, 0.02f}, kLeather).Move({0.04f, 0.175f, 0.1f}));
}

// The joint is at the origin and the arm hangs down from it. Its length of 0.29 is also the
// forearm's offset in MechanicLimbs, so change both together.
Shape UpperArm() {
    return Capsule({}, -kUp * 0.16f, 0.068f, 0.06f, kShirt)
        .Add(Capsule(-kUp * 0.1f, -kUp * 0.29f, 0.052f, 0.046f, kSkin));
}

Shape Forearm() {
    return Capsule({}, -kUp * 0.24f, 0.046f, 0.036f, kSkin)
        .Add(Blob({0.07f, 0.12f, 0.09f}, 2.5f, kCap, 8).Move(-kUp * 0.29f));
}

// The spanner is part of this limb's mesh and has no joint of its own, so it follows the hand in
// every pose.
Shape ForearmWithSpanner() {
    return Forearm()
        .Add(Block({0.012f, 0.03f, 0.3f}, kSteel).Move({0, -0.3f, 0.07f}))
        .Add(Cylinder(0.036f, 0.014f, 6, kSteel).Move({0, -0.3f, 0.23f}));
}

Shape Thigh() { return Capsule({}, -kUp * 0.44f, 0.098f, 0.076f, kOveralls); }

// The shoe's sole is 0.5 below the knee. With the hip at 0.94 and a thigh of 0.44, a straight leg
// ends exactly on the ground.
Shape Shin() {
    return Capsule({}, -kUp * 0.37f, 0.076f, 0.064f, kOveralls)
        .Add(SoftBlock({0.12f, 0.11f, 0.28f}, 0.04f, kLeather).Move({0, -0.445f, 0.05f}));
}

MeshSource MeshOf(Shape (*make)()) {
    return MeshSource::Lazy([make] { return make().ToMesh(); });
}

// Swings between -1 and 1. The lag is in cycles, not seconds, and a negative one runs ahead.
float Wave(float seconds, float perSecond, float lag = 0) { return std::sin(2 * kPi * (seconds * perSecond - lag)); }

} // namespace

const std::vector<Limb>& MechanicLimbs() {
    // Left and right share these sources, as the shapes are the same on both sides. They are set
    // up before the list that copies them, and all live until the program ends.
    static const MeshSource arm = MeshOf(UpperArm), thigh = MeshOf(Thigh), shin = MeshOf(Shin);
    static const std::vector<Limb> limbs{{"Torso", -1, {0, 0.97f, 0}, MeshOf(Torso)},
                                         {"Head", kTorso, {0, 0.55f, 0}, MeshOf(Head)},
                                         {"Right Arm", kTorso, {0.235f, 0.48f, 0}, arm},
                                         {"Right Forearm", kRightArm, {0, -0.29f, 0}, MeshOf(ForearmWithSpanner)},
                                         {"Left Arm", kTorso, {-0.235f, 0.48f, 0}, arm},
                                         {"Left Forearm", kLeftArm, {0, -0.29f, 0}, MeshOf(Forearm)},
                                         {"Right Thigh", -1, {0.095f, 0.94f, 0}, thigh},
                                         {"Right Shin", kRightThigh, {0, -0.44f, 0}, shin},
                                         {"Left Thigh", -1, {-0.095f, 0.94f, 0}, thigh},
                                         {"Left Shin", kLeftThigh, {0, -0.44f, 0}, shin}};
    return limbs;
}

// A positive x angle leans the torso forward but swings a hanging limb back, so the elbows bend
// forward at -18. The shins are not set and stay straight.
std::vector<Vec3> IdlePose(float seconds) {
    std::vector<Vec3> pose(kJointCount);
    pose[kTorso] = {1.5f * Wave(seconds, 0.3f), 0, 0};
    pose[kHead] = {0, 18 * Wave(seconds, 0.11f), 0};
    pose[kRightArm] = {4, 0, 8};
    pose[kLeftArm] = {4, 0, -8};
    pose[kRightForearm] = pose[kLeftForearm] = {-18, 0, 0};
    pose[kRightThigh] = {0, 8, 3};
    pose[kLeftThigh] = {0, -8, -3};
    return pose;
}

std::vector<Vec3> WalkPose(float seconds) {
    constexpr float kStridesPerSecond = 0.88f;
    // The lift runs 0.3 of a cycle ahead of the swing. The right knee therefore bends from just
    // before the leg is furthest back until shortly before it is furthest forward, which carries
    // the foot over the ground.
    const float swing = Wave(seconds, kStridesPerSecond), lift = Wave(seconds, kStridesPerSecond, -0.3f);
    std::vector<Vec3> pose(kJointCount);
    // The head undoes the torso's turn and keeps looking ahead. The thighs hang from the figure
    // itself, so the turn does not reach them.
    pose[kTorso] = {4, 5 * swing, 0};
    pose[kHead] = {0, -5 * swing, 0};
    pose[kRightArm] = {22 * swing, 0, 6};
    pose[kLeftArm] = {-22 * swing, 0, -6};
    pose[kRightForearm] = pose[kLeftForearm] = {-24, 0, 0};
    // Each leg swings against the arm on its side: at swing = 1 the right thigh is at -28,
    // forward, and the right arm at 22, back. A change to these angles or the stride rate also
    // calls for a new kWalkingSpeed, now 1.25 / 0.88 = 1.42 metres a cycle.
    pose[kRightThigh] = {-23 * swing - 5, 0, 0};
    pose[kLeftThigh] = {23 * swing - 5, 0, 0};
    pose[kRightShin] = {6 + 44 * Max(0.0f, lift), 0, 0};
    pose[kLeftShin] = {6 + 44 * Max(0.0f, -lift), 0, 0};
    return pose;
}

std::vector<Vec3> WorkPose(float seconds) {
    const float turn = Wave(seconds, 1.3f);
    // Only the legs keep their idle angles; everything above them is replaced.
    std::vector<Vec3> pose = IdlePose(seconds);
    pose[kTorso] = {20 + 2 * turn, 4 * turn, 0};
    pose[kHead] = {14, 8 * Wave(seconds, 0.2f), 0};
    // Upper arm and forearm move against each other: from -62 and -40 at one end of the stroke to
    // -34 and -84 at the other, so the hand with the spanner works to and fro.
    pose[kRightArm] = {-48 + 14 * turn, -10, 22};
    pose[kRightForearm] = {-62 - 22 * turn, 0, -20};
    pose[kLeftArm] = {-58, 14, -6};
    pose[kLeftForearm] = {-36, 0, 0};
    return pose;
}

} // namespace ruvo::art::garage
