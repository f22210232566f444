/*
 * Runs one wheel: its tyre grip, its readings for the car, and the marks, smoke and sound of its
 * slip. OnAdded finds the collider and the car, which all later calls rely on. Each physics step
 * takes the contact from the collider first, since grip and effects are worked out from it; wheels
 * of AI cars stop after the basic readings. Presets shape the friction curves, while their
 * stiffness comes from the ground at each step. OnFrame then places the visible wheel from the
 * latest readings.
 */
#include "game/vehicle/Kovra_WheelCollider.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/GroundMarks.h"
#include "engine/render/ParticleSystem.h"
#include "game/vehicle/FakeCarParticle.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "game/vehicle/Kovra_CreateAudioSource.h"
#include "game/vehicle/Kovra_Settings.h"

namespace ruvo {
namespace {

/// The curves' stiffness is not part of a preset.
struct TyrePreset {
    FrictionCurve forward, sideways;
    float lowestPush = 0, highestPush = 1; ///< metres above the ground
};

// Both push limits are 0 here, so Fit pins the force point to 0. The other presets only raise a
// point that lies below their lower limit or cut one above 1.
constexpr TyrePreset kNormal{{0.195f, 1.45f, 1.25f, 1.2f}, {0.25f, 2, 2, 2}, 0, 0};
constexpr TyrePreset kAI{{0.195f, 1.45f, 1.25f, 1.2f}, {0.28f, 1.35f, 0.75f, 1.2f}};
constexpr TyrePreset kDrift{{0.25f, 1, 0.8f, 0.5f}, {0.4f, 1, 0.5f, 0.75f}, 0.1f};
constexpr TyrePreset kSimulator{{0.2f, 1, 0.8f, 0.75f}, {0.25f, 1, 0.5f, 0.75f}, 0.1f};
constexpr TyrePreset kRacing{{0.2f, 1, 0.8f, 0.75f}, {0.3f, 1, 0.25f, 0.75f}, 0.25f};
constexpr TyrePreset kFun{{0.2f, 2, 2, 2}, {0.25f, 2, 2, 2}, 0.75f};

/// Lets even the weakest car hold a slide on the throttle in drift mode. From about 0.1 the slide becomes a spin.
constexpr float kDriftGripSharing = 0.04f;

// The stiffness is carried over because Frictions owns it; copying the whole shape would put the
// preset's value in its place until the next step.
void SetFrictionCurves(FrictionCurve& curve, FrictionCurve shape) {
    shape.stiffness = curve.stiffness;
    curve = shape;
}

void Fit(WheelCollider& wheel, const TyrePreset& preset) {
    SetFrictionCurves(wheel.forwardFriction, preset.forward);
    SetFrictionCurves(wheel.sidewaysFriction, preset.sideways);
    wheel.forceAppPoint = Clamp(wheel.forceAppPoint, preset.lowestPush, preset.highestPush);
}

/// The faster the car slides, the less the tyre keeps, down to `floor`.
void Loosen(FrictionCurve& curve, float slide, float floor) {
    curve.extremumValue = Clamp(1 - slide, floor, 1.0f);
    curve.asymptoteValue = Clamp(0.75f - slide / 2, floor, 0.75f);
}

} // namespace

void Kovra_WheelCollider::OnAdded() {
    wheelCollider = Owner().Get<WheelCollider>();
    carController = Owner().GetInParents<Kovra_CarControllerV3>();
}

void Kovra_WheelCollider::OnCreate() {
    wheelCollider->mass = carController->rigid->mass / 15;
    wheelCollider->spring = 40000;
    wheelCollider->damper = 3000;
    wheelCollider->targetPosition = 0.5f;
    ApplyHandlingPreset();
    // For these cars the marks, dust and sound references stay empty, and the code that uses them
    // tests for that.
    if (IsAi() || carController->isMenuScene) return;

    const Kovra_Settings& settings = Kovra_Settings::Instance();
    if (settings.addGroundParticles) dust_ = settings.addGroundParticles(Owner());
    if (!settings.dontUseSkidmarks) {
        // Wheels share the first SkidMarks there is; one is made only when none exists.
        skidmarks_ = SkidMarks::All().empty() ? &Object::Make("Skidmarks").Add<SkidMarks>() : SkidMarks::All().front();
    }
    using namespace Kovra_CreateAudioSource;
    audioSource_ =
        NewAudioSource(carController->Owner(), "Skid Sound AudioSource", {5, 50}, 0, nullptr, Use::LoopOnCue);
    audioSource_->Owner().SetPosition(Owner().Position());
}

void Kovra_WheelCollider::ApplyHandlingPreset() {
    using Preset = Kovra_Settings::BehaviorType;
    switch (Kovra_Settings::Instance().behaviorType) {
    case Preset::SemiArcade:
        IsAi() ? AI_FrictionPresets() : FrictionPresets(carController->GetCurrentWheelsLevel());
        break;
    case Preset::Drift: Fit(*wheelCollider, kDrift); break;
    case Preset::Simulator: Fit(*wheelCollider, kSimulator); break;
    case Preset::Racing: Fit(*wheelCollider, kRacing); break;
    case Preset::Fun: Fit(*wheelCollider, kFun); break;
    // Custom leaves the collider's own curves and force point as they are.
    case Preset::Custom: break;
    }
}

void Kovra_WheelCollider::FrictionPresets(int /*level*/) { Fit(*wheelCollider, kNormal); }
void Kovra_WheelCollider::AI_FrictionPresets() { Fit(*wheelCollider, kAI); }

void Kovra_WheelCollider::ChangeMode(bool isDrift) {
    if (!wheelCollider || isDrift == std::exchange(onDrift, isDrift)) return;
    // Leaving drift has to fit the curves again, because Drift overwrites their extremum and
    // asymptote values at each step.
    Fit(*wheelCollider, isDrift ? kDrift : kNormal);
    wheelCollider->gripSharing = isDrift ? kDriftGripSharing : 0;
}

bool Kovra_WheelCollider::IsAi() const { return carController->AIController; }

bool Kovra_WheelCollider::IsFront() const {
    return this == carController->FrontLeftWheelCollider || this == carController->FrontRightWheelCollider;
}

bool Kovra_WheelCollider::isSkidding() const {
    const auto& wheels = carController->allWheelColliders;
    return std::any_of(wheels.begin(), wheels.end(), [this](const Kovra_WheelCollider* other) {
        return other != this && other->totalSlip > other->startSlipValue;
    });
}

void Kovra_WheelCollider::OnPhysicsStep() {
    constexpr float kRpmMetresPerKmh = 2.8f; // reads 5 % low, and the gears are tuned to that
    if (!wheelCollider->Enabled()) return;
    const WheelHit& hit = wheelCollider->Hit();
    isGrounded = wheelCollider->IsGrounded();
    steerAngle = wheelCollider->steerAngle;
    rpm = wheelCollider->Rpm();
    // At 500 rpm and a radius of 0.35 this gives 62.5 km/h at scale 1. Forward slip takes off up
    // to a quarter: 0.4 lowers it by 10 percent to 56.25. Negative slip is clamped and takes off
    // nothing.
    wheelRPMToSpeed = rpm * wheelCollider->radius / kRpmMetresPerKmh * (1 - 0.25f * Clamp01(hit.forwardSlip)) *
                      carController->Owner().Scale().y;
    if (IsAi()) return;

    const Kovra_Settings& settings = Kovra_Settings::Instance();
    // A wheel in the air touches no collider and uses the first ground entry.
    const GroundMaterial& ground =
        hit.collider ? settings.Ground(hit.collider->material.name) : settings.groundMaterials[0];
    camber = IsFront() ? carController->frontCamber : carController->rearCamber;
    // Forward slip counts half: 0.2 sideways and 0.2 forward make 0.3, beyond the default
    // startSlipValue of 0.25. The calls below read this sum, so it must be set before them.
    totalSlip = std::abs(hit.sidewaysSlip) + std::abs(hit.forwardSlip) / 2;
    LaySkidMarks(ground);
    Frictions(ground);
    if (!settings.dontUseAnyParticleEffects) Smoke(ground);
    if (audioSource_) SkidSound(ground);
}

void Kovra_WheelCollider::Frictions(const GroundMaterial& ground) {
    wheelCollider->forwardFriction.stiffness = ground.forwardStiffness;
    wheelCollider->sidewaysFriction.stiffness = ground.sidewaysStiffness * tractionHelpedSidewaysStiffness;
    wheelCollider->damping = ground.damp;
    if (onDrift || Kovra_Settings::Instance().behaviorType == Kovra_Settings::BehaviorType::Drift) Drift();
}

void Kovra_WheelCollider::Drift() {
    const float sideways = carController->LocalVelocity().x;
    // Squaring makes both directions count alike. At a sideways speed of 3 the slide is 9 / 15 =
    // 0.6: a front wheel's forward curve drops to 0.4 and 0.45, while a rear wheel's stays at its
    // floor of 0.75 for both values.
    const float slide = sideways * sideways / 15;
    Loosen(wheelCollider->forwardFriction, slide, IsFront() ? 0.1f : 0.75f);
    Loosen(wheelCollider->sidewaysFriction, slide, IsFront() ? 0.6f : 0.5f);
}

void Kovra_WheelCollider::Smoke(const GroundMaterial& ground) {
    const WheelHit& hit = wheelCollider->Hit();
    smoking_ = Max(std::abs(hit.sidewaysSlip), std::abs(hit.forwardSlip)) > ground.slip;
    // The emitter is touched only when its state has to change, so running dust is not started
    // over at each step.
    if (const bool dusty = smoking_ && ground.loose; dust_ && dusty != dust_->IsPlaying()) {
        dusty ? dust_->Play() : dust_->Stop();
    }
    // The car has one switch for all its smoke, so a gripping wheel must not put out a sliding one's.
    bool any = carController->onTakeOff;
    // The other wheels' flags may date from this step or the one before, depending on which wheel
    // steps first.
    for (const Kovra_WheelCollider* wheel : carController->allWheelColliders) any = any || wheel->smoking_;
    if (carController->particle) carController->particle->Drift(any);
}

void Kovra_WheelCollider::LaySkidMarks(const GroundMaterial& ground) {
    const WheelHit& hit = wheelCollider->Hit();
    const Vec3 velocity = carController->rigid->Velocity();
    // This takes the larger slip, not the sum in totalSlip: 0.2 sideways with 0.2 forward can
    // squeal at the default threshold but leaves no mark.
    const bool sliding = Max(std::abs(hit.sidewaysSlip), std::abs(hit.forwardSlip) / 2) > startSlipValue;
    if (!skidmarks_ || !sliding || Length(velocity) <= 1) {
        // Forgetting the last mark ends the strip, so the next slide does not continue from where
        // this one stopped.
        lastSkidmark_ = -1;
        wheelTemparature = Max(0.0f, wheelTemparature - 5 * Time::kStep);
        return;
    }
    // The hit is a step old, and the car moves on by another before the mark is seen.
    const Vec3 point = hit.point + velocity * (2 * Time::kStep);
    // With a threshold of 0.25, a total slip of 0.45 gives 0.3 + 0.4 = 0.7, or 0.35 on loose
    // ground.
    const float intensity = Clamp01(0.3f + 2 * (totalSlip - startSlipValue)) * (ground.loose ? 0.5f : 1);
    lastSkidmark_ = skidmarks_->Add(point, hit.normal, intensity, lastSkidmark_);
    wheelTemparature += 10 * totalSlip * Time::kStep;
}

void Kovra_WheelCollider::SkidSound(const GroundMaterial& ground) {
    constexpr float kEase = 10, kInaudible = 0.05f;
    AudioSource& source = *audioSource_;
    const float loudness = Clamp01(totalSlip - startSlipValue) * carController->SoundVolume() * 3;
    // Each step closes a fixed share of the gap to the wanted loudness, so the sound swells and
    // fades without a jump.
    source.volume = Lerp(source.volume, Clamp01(loudness), kEase * Time::kStep);
    source.pitch = 1 - 0.2f * source.volume;
    if (totalSlip > startSlipValue) {
        const Kovra_Settings& settings = Kovra_Settings::Instance();
        const ClipPtr& clip = ground.loose ? settings.looseSkidClip : settings.skidClip;
        // The same clip keeps playing through a skid; moving between loose and firm ground swaps
        // it.
        if (source.clip == clip && source.IsPlaying()) return;
        source.clip = clip;
        source.Play();
    } else if (source.volume < kInaudible) {
        source.Stop();
    }
}

void Kovra_WheelCollider::OnFrame() {
    // A sleeping car's wheels need no new pose, unless the camber was changed while it stood.
    if (wheelModel && (!carController->sleepingRigid || camber != shownCamber_)) WheelAlign();
}

void Kovra_WheelCollider::WheelAlign() {
    constexpr float kDegreesPerRpm = 6; // in a second
    // One turn a minute is 360 degrees in 60 seconds, hence 6. Wrapping keeps the angle from
    // growing without end on a long drive.
    wheelRotation_ = Wrap(wheelRotation_ + rpm * kDegreesPerRpm * Time::Delta(), 360);
    const Vec3 top = Owner().LocalPosition();
    // The sign is mirrored for wheels on the negative x side, so both sides lean symmetrically.
    // The owner is turned before its rotation is read below, so the model shows the new camber in
    // the same frame.
    if (camber != std::exchange(shownCamber_, camber)) Owner().SetLocalEuler({0, 0, top.x < 0 ? -camber : camber});
    wheelModel->SetLocalPose(top - kUp * (wheelCollider->Extension() * wheelCollider->suspensionDistance),
                             Owner().LocalRotation() * Quat::FromEuler(wheelRotation_, steerAngle, 0));
}

} // namespace ruvo
