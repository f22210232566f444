#include <array>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/vehicle/Kovra_Camera.h"

namespace ruvo {
namespace {

constexpr LayerMask kBlockers = Layers::kSightMask;
constexpr float kLens = 0.35f;                                // metres around the eye that its near plane takes
constexpr float kShortest = 0.6f;                             // metres from the roof
constexpr std::array<float, 6> kRises{0, -8, 15, 30, 45, 60}; // degrees above the wanted eye that it may go
constexpr float kRiseCost = 1.5f / 15;                        // metres of clear view that each degree has to win
// Degrees round the car that it may swing, when no climb behind the car leaves it room, and how far it climbs there.
constexpr std::array<float, 7> kSwings{45, -45, 90, -90, 135, -135, 180};
constexpr std::array<float, 5> kSwingRises{0, 20, 40, 60, 80};
constexpr float kSwingCost = 1.5f / 45; // metres of clear view that each degree of swing has to win
constexpr float kRoomy = 3;             // metres from the roof below which the eye looks at the roof alone
constexpr float kCramped = 100;         // metres of score that a view without room loses to any with it
constexpr float kBetterBy = 0.5f;       // metres that a new climb has to win over the present one
constexpr float kRiseEase = 12, kFallEase = 3, kOutEase = 4; // per second: quick away from a blocker, slow back
constexpr float kLowest = -4, kHighest = 80;                 // degrees of elevation from the roof
constexpr float kStep = 0.25f;                               // metres that the eye comes in while its lens touches

/// `direction` swung round the vertical by `swing` degrees and tilted up by `rise`, within `kLowest` and `kHighest`.
Vec3 Lifted(Vec3 direction, float rise, float swing = 0) {
    if (rise == 0 && swing == 0) return direction;
    Vec3 flat = Normalized(Vec3{direction.x, 0, direction.z});
    if (flat == Vec3{}) return direction;
    if (swing != 0) flat = Quat::FromEuler(0, swing, 0) * flat;
    const float elevation =
        Clamp(std::atan2(direction.y, Length(Vec3{direction.x, 0, direction.z})) * kRadToDeg + rise, kLowest, kHighest);
    return flat * std::cos(elevation * kDegToRad) + kUp * std::sin(elevation * kDegToRad);
}

} // namespace

float Kovra_Camera::FreeLength(Vec3 apex, Vec3 direction, float length) const {
    const Vec3 side = Normalized(Cross(kUp, direction)) * kLens;
    const Vec3 lift = Normalized(Cross(direction, side)) * kLens;
    const Vec3 eye = apex + direction * length;
    const Vec3 edges[] = {Vec3{}, side, -side, lift, -lift};
    std::array<Physics::Reach, std::size(edges)> lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Vec3 end = eye + edges[i];
        lines[i] = {end - apex, Distance(apex, end)};
    }
    float free = length;
    const std::vector<std::optional<RayHit>> hits = Physics::Raycasts(apex, lines, kBlockers, playerCar.Get());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (hits[i]) free = Min(free, hits[i]->distance / lines[i].length * length - kLens);
    }
    return Max(free, kShortest);
}

Vec3 Kovra_Camera::ClearSight(Vec3 wanted) {
    const Vec3 apex = playerCar->TransformPoint(kUp * roof_);
    const float length = Distance(apex, wanted);
    if (length <= kShortest) return wanted;
    const Vec3 direction = (wanted - apex) / length;
    const float roomy = Min(kRoomy, length);

    // Metres of clear view less what the move costs; a view without room loses to any with it.
    const auto score = [&](float free, float rise, float swing) {
        return free - std::abs(rise) * kRiseCost - std::abs(swing) * kSwingCost - (free < roomy ? kCramped : 0);
    };
    float goal = length; // clear metres along the chosen way
    const float straight = FreeLength(apex, direction, length);
    if (straight < length) {
        goal = FreeLength(apex, Lifted(direction, riseGoal_, swingGoal_), length);
        float best = score(goal, riseGoal_, swingGoal_);
        const auto consider = [&](float rise, float swing) {
            const float free = FreeLength(apex, Lifted(direction, rise, swing), length);
            if (const float clear = score(free, rise, swing); clear > best + kBetterBy) {
                best = clear, goal = free, riseGoal_ = rise, swingGoal_ = swing;
            }
        };
        for (const float rise : kRises) consider(rise, 0);
        // Backed against a wall beside a tree, every climb behind the car ends on its roof: it looks round instead.
        if (goal < roomy) {
            for (const float swing : kSwings) {
                for (const float rise : kSwingRises) consider(rise, swing);
            }
        }
    } else {
        riseGoal_ = swingGoal_ = 0;
    }
    const auto ease = [](float& now, float aim) {
        const bool away = std::abs(aim) > std::abs(now);
        now = Lerp(now, aim, (away ? kRiseEase : kFallEase) * Time::Delta());
        if (std::abs(now - aim) < 0.01f) now = aim;
    };
    ease(rise_, riseGoal_);
    ease(swing_, swingGoal_);

    Vec3 way = Lifted(direction, rise_, swing_);
    float free = rise_ != 0 || swing_ != 0 ? FreeLength(apex, way, length) : straight;
    if (free < goal - kBetterBy || (free < roomy && goal >= roomy)) {
        // Something stands in the way between the two: rather jump to the clear one than sit on the roof.
        rise_ = riseGoal_;
        swing_ = swingGoal_;
        way = Lifted(direction, rise_, swing_);
        free = FreeLength(apex, way, length);
    }
    while (free > kShortest && Touches(apex + way * free)) free = Max(free - kStep, kShortest);
    const float blocked = length - free;
    pulledIn_ = blocked > pulledIn_ ? blocked : Lerp(pulledIn_, blocked, kOutEase * Time::Delta());
    if (pulledIn_ < 0.001f) pulledIn_ = 0;
    if (rise_ == 0 && swing_ == 0 && pulledIn_ == 0) return wanted;
    return apex + way * (length - pulledIn_);
}

bool Kovra_Camera::Touches(Vec3 eye) const {
    // Meshes are left to the rays, for a mesh counts here by its bounds.
    for (const Collider* collider : Physics::OverlapSphere(eye, kLens, kBlockers)) {
        if (!collider->isTrigger && !dynamic_cast<const MeshCollider*>(collider) &&
            !collider->Owner().IsUnder(*playerCar))
            return true;
    }
    return false;
}

} // namespace ruvo
