/*
 * Turns contacts into sounds, dents, camera jolts and mission penalties, then handles repair and
 * righting the car. A contact enters through OnContactBegin, which hands it to Dent and, unless a
 * computer drives, to MissionDamage. The first dent fills originalMeshData, so
 * deformableMeshFilters must be complete by then: both lists are walked with one index. While
 * repairNow is set, Damage eases the vertices back to those originals, and the repaired flag tells
 * it whether anything is still bent.
 */
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/Layers.h"
#include "game/gameplay/DriftTextHandler.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GP_NoDamage.h"
#include "game/gameplay/GP_Park.h"
#include "game/gameplay/GP_Survival.h"
#include "game/vehicle/FakeCarParticle.h"
#include "game/vehicle/Kovra_Camera.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "game/vehicle/Kovra_Settings.h"

namespace ruvo {

using Car = Kovra_CarControllerV3;

namespace {

// Metres a second of impact.
constexpr float kJoltFrom = 30;
// The two units are divisors that turn an impact into damage points: 35 m/s adds 1 point in the
// no-damage mode, 18 m/s adds 1 in survival.
constexpr float kNoDamageFrom = 15, kNoDamageUnit = 35, kSurvivalUnit = 18;

constexpr float kNoDamageAbove = 20; // km/h of the car's own

constexpr float kRepairRate = 2;      // of what is left, in a second
constexpr float kOverturnedRoll = 60; // degrees
constexpr float kOverturnedFor = 3;   // seconds
constexpr float kResetLift = 3;       // metres

/// Crumples a panel, the same way every time.
Vec3 Wrinkle(Vec3 at) { return Normalized(Vec3{std::sin(1000 * at.y), std::sin(1000 * at.z), std::sin(100 * at.x)}); }

/// Bent panels take their new normals; the rest keeps the ones it was modelled with.
void Reshade(Mesh& mesh, const Mesh& original) {
    constexpr float kFullyBent = 0.03f; // metres
    mesh.RecalculateNormals();
    for (int i = 0; i < Count(mesh.vertices); ++i) {
        Vertex& vertex = mesh.vertices[i];
        const Vertex& whole = original.vertices[i];
        // A vertex that moved 0.015 m takes half of its new normal, so the shading changes
        // gradually towards the rim of a dent.
        vertex.normal = Lerp(whole.normal, vertex.normal, Distance(vertex.position, whole.position) / kFullyBent);
    }
}

} // namespace

// A list that already has entries is kept; otherwise every mesh in the car is taken except those
// under the four wheel models, which must stay round.
void Car::DamageInit() {
    if (!deformableMeshFilters.empty()) return;
    const Object* const wheels[] = {FrontLeftWheelTransform, FrontRightWheelTransform, RearLeftWheelTransform,
                                    RearRightWheelTransform};
    for (MeshRenderer* renderer : Owner().AllInChildren<MeshRenderer>()) {
        const auto holds = [renderer](const Object* model) { return model && renderer->Owner().IsUnder(*model); };
        if (std::none_of(std::begin(wheels), std::end(wheels), holds)) deformableMeshFilters.emplace_back(renderer);
    }
}

void Car::LoadOriginalMeshData() {
    if (!originalMeshData.empty()) return;
    for (const MeshRenderer* renderer : deformableMeshFilters) {
        // A renderer that is gone still gets a null slot. Skipping it would shift the later
        // entries and pair panels with the wrong originals.
        originalMeshData.push_back(renderer ? renderer->GetMesh() : nullptr);
    }
}

void Car::OnContactBegin(const Contact& contact) {
    const float impact = Length(contact.relativeVelocity);
    if (IsIdle() || !isLocalPlayer || !crashSound || contact.points.empty() || impact < minimumCollisionForce) return;

    const std::vector<ClipPtr>& clips = Kovra_Settings::Instance().crashClips;
    if (!clips.empty() && !crashSound->IsPlaying()) {
        crashSound->clip = clips[Random().Index(clips.size())];
        crashSound->Play();
    }
    if (useDamage) Dent(contact);
    // A computer driver's car has its sound and dents by now; the combo, the camera and the
    // mission concern the player alone.
    if (AIController) return;
    if (auto* combo = DriftTextHandler::ins()) combo->ForceReset();
    if (impact > kJoltFrom && carCamera && carCamera->playerCar == &Owner()) carCamera->Collision(contact);
    if (GP::MissionRunning() && GP_NoDamage::ins()) MissionDamage(contact);
}

void Car::Dent(const Contact& contact) {
    const auto& [point, normal] = contact.points.front();
    if (particle) particle->Spark(point);
    // The part of a contact that acts along the car's up axis is taken out, so landing flat on the
    // wheels leaves no dent. A wall whose normal is level keeps the whole blow.
    const Vec3 blow = contact.relativeVelocity * (1 - std::abs(Dot(Owner().Up(), normal)));
    const float squareness = std::abs(Dot(normal, Normalized(blow)));
    // Glancing hits are dropped here, after the spark. At 9 m/s and 60 degrees off the normal, 9 *
    // 0.5 = 4.5 stays under the default 5; head-on it would pass.
    if (Length(blow) * squareness < minimumCollisionForce) return;

    repaired = false;
    // This must come before DeformMesh edits anything, or bent shapes would be stored as the
    // originals.
    LoadOriginalMeshData();
    // With the default multiplier, a square hit at 10 m/s gives a push of 10 / 50 = 0.2 m at the
    // centre of the dent.
    const Vec3 push = Owner().InverseTransformDirection(blow) * (damageMultiplier / 50 * squareness);
    for (int i = 0; i < Count(originalMeshData); ++i) {
        if (deformableMeshFilters[i] && originalMeshData[i]) {
            DeformMesh(*deformableMeshFilters[i], *originalMeshData[i], contact, push);
        }
    }
}

void Car::DeformMesh(MeshRenderer& renderer, const Mesh& original, const Contact& contact, Vec3 push) const {
    std::vector<Vec3> centers;
    for (const ContactPoint& touch : contact.points)
        centers.push_back(renderer.Owner().InverseTransformPoint(touch.point));
    // A part that the dent does not reach keeps its mesh, which then need not be copied and shaded anew.
    const auto reached = [&](const Vertex& vertex) {
        return std::any_of(centers.begin(), centers.end(),
                           [&](Vec3 center) { return Distance(center, vertex.position) < damageRadius; });
    };
    if (std::none_of(renderer.GetMesh()->vertices.begin(), renderer.GetMesh()->vertices.end(), reached)) return;

    Mesh& mesh = renderer.EditMesh();
    for (const Vec3 center : centers) {
        for (int i = 0; i < Count(mesh.vertices); ++i) {
            Vec3& vertex = mesh.vertices[i].position;
            // The push fades linearly with distance: with a radius of 0.5 m, a vertex 0.25 m away
            // moves by half of it.
            const float nearness = 1 - Distance(center, vertex) / damageRadius;
            if (nearness <= 0) continue;
            vertex += push * nearness + Wrinkle(vertex) * (randomizeVertices / 500);
            const Vec3 whole = original.vertices[i].position;
            // Dents add up over many hits, but measuring from the undamaged position keeps each
            // vertex within maximumDamage of it. A limit of 0 or less turns the clamp off.
            if (maximumDamage > 0) vertex = whole + ClampLength(vertex - whole, maximumDamage);
        }
    }
    Reshade(mesh, original);
}

void Car::MissionDamage(const Contact& contact) {
    const float impact = Length(contact.relativeVelocity);
    // Adds to the running total, shows it and tells whether the limit is reached. It stands last
    // in the conditions below so that hits which do not count add nothing.
    const auto exhausts = [this](float damage) {
        curDmg += damage;
        GP::ins()->SetDamageTxt(curDmg);
        return curDmg >= totalDamage;
    };
    if (GP_NoDamage::Running()) {
        if (impact > kNoDamageFrom && speed >= kNoDamageAbove && exhausts(impact / kNoDamageUnit))
            GP_NoDamage::ins()->Failed();
    } else if (GP_Survival::Running()) {
        if (contact.Tag() == Tags::kOpponent && exhausts(impact / kSurvivalUnit)) GP_Survival::ins()->Failed();
    } else if (GP_Park::Running() && contact.Tag() == Tags::kZip) {
        GP_Park::ins()->Failed();
    }
}

void Car::SetDamage(int limit) {
    curDmg = 0;
    totalDamage = static_cast<float>(limit);
}

void Car::Damage() {
    if (repairNow && !repaired) {
        // Assumes the repair is complete until some vertex proves otherwise.
        repaired = true;
        for (int i = 0; i < Count(originalMeshData); ++i) {
            if (!deformableMeshFilters[i] || !originalMeshData[i]) continue;
            Mesh& mesh = deformableMeshFilters[i]->EditMesh();
            for (int v = 0; v < Count(mesh.vertices); ++v) {
                Vertex& vertex = mesh.vertices[v];
                const Vertex& whole = originalMeshData[i]->vertices[v];
                // Each frame closes a share of the remaining gap, so the original is approached
                // but not reached. The distance test ends it: from 0.5 m down to 0.002 m takes
                // about 2.8 seconds.
                vertex.position = Lerp(vertex.position, whole.position, kRepairRate * Time::Delta());
                vertex.normal = Lerp(vertex.normal, whole.normal, kRepairRate * Time::Delta());
                if (Distance(vertex.position, whole.position) >= minimumVertDistanceForDamagedMesh) repaired = false;
            }
        }
    }
    // A request made on an undamaged car is dropped here. A dent during a repair clears repaired,
    // so the request stays and covers it too.
    if (repaired) repairNow = false;
}

void Car::ResetCar() {
    if (speed < 5 && !rigid->isKinematic) {
        // DeltaAngle reads a roll of 350 degrees as 10, so a slight lean to either side does not
        // count as overturned.
        if (std::abs(DeltaAngle(0, Owner().Euler().z)) > kOverturnedRoll) resetTime += Time::Delta();
    }
    if (resetTime <= kOverturnedFor) return;
    if (GP::MissionRunning()) VelocityToZer();
    FinishReset({});
}

void Car::ResetCarNoneCondition() { FinishReset(Quat::FromEuler(0, Owner().Euler().y, 0)); }

void Car::FinishReset(Quat rotation) {
    Owner().SetPose(Owner().Position() + kUp * kResetLift, rotation);
    resetTime = 0;
    // Other cars are only moved. For the player's car a reset also loses a running no-damage or
    // survival mission.
    if (!IsPlayersCar()) return;
    if (GP_NoDamage::Running()) GP_NoDamage::ins()->Failed();
    if (GP_Survival::Running()) GP_Survival::ins()->Failed();
}

void Car::VelocityToZer() { rigid->Stop(); }

} // namespace ruvo
