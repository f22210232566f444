/*
 * Runs the nitro tank, drift detection and the switches between grip, drift, rain and flight. NOS
 * and DriftVariables count time in fixed steps, so they belong in the physics step, once each.
 * They share the NoS tank: firing drains it, while rest, drifting and pick-ups fill it. The mode
 * switches rewrite steering lock, driving aids and body settings, and ChangeMode and
 * ChangeWheelFrictions use onDrift and onRain to ignore repeats.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/DriftTextHandler.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/SpawnCar.h"
#include "game/vehicle/FakeCarParticle.h"
#include "game/vehicle/Kovra_AICarController.h"
#include "game/vehicle/Kovra_Camera.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "game/vehicle/Kovra_WheelCollider.h"
#include "game/world/LightingHandler.h"

namespace ruvo {

using Car = Kovra_CarControllerV3;

namespace {

constexpr float kStep = Time::kStep;
// Metres a second squared; a pick-up and a pad push for one step.
constexpr float kNitroPush = 5, kPickUpPush = 250, kPadPush = 500;
constexpr float kRefillAfter = 3; // seconds
constexpr float kDriftSlip = 0.25f;
constexpr float kDriftRefill = 5; // in a second
constexpr float kDriftLock = 40, kFlatCamber = 90;

} // namespace

void Car::NOS() {
    const bool patrolling = isCop && controller_ai && controller_ai->AIType == Kovra_AICarController::FollowWaypoints;
    if (!NOSSound || patrolling || GP::CountingDown()) return;
    if (AIController) AIBoostClock();
    // RestNitro ends in BlowOff, which uses blowSound without a test of its own.
    if (!useNOS || !blowSound) return;

    const bool firing = boostInput > 1.5f && NoS > kEmptyTank && gasInput > kPressed && brakeInput < kPressed;
    if (carCamera && IsPlayersCar()) carCamera->OnNOS(firing);
    if (particle) particle->Nitro(firing);
    if (firing) {
        FireNitro();
    } else {
        RestNitro();
    }
}

// Cycles the computer driver's boost. With boostMaxTime 10 and boostTime 3, it waits 10 seconds,
// boosts until 13 and starts again from 0. The exchange on onBeginBoost fills the tank once, at
// the start of the boost, so the tank can still run dry during it.
void Car::AIBoostClock() {
    AI_BoostTimer += kStep;
    if (AI_BoostTimer <= boostMaxTime) return;
    boostInput = kFullBoost;
    if (!std::exchange(onBeginBoost, true)) NoS = kFullTank;
    if (AI_BoostTimer < boostMaxTime + static_cast<float>(boostTime)) return;
    onBeginBoost = false;
    AI_BoostTimer = 0;
    boostInput = kNoBoost;
}

void Car::FireNitro() {
    NoS -= NoSConsumption * kStep * (IsPlayersCar() && GP::GetNX2() ? 0.5f : 1);
    NoSRegenerateTime = 0;
    rigid->AddRelativeForce(kForward * kNitroPush, ForceMode::Acceleration);
    if (!NOSSound->IsPlaying()) NOSSound->Play();
}

void Car::RestNitro() {
    // Refills at a tenth of the drain, after 3 seconds without firing: a consumption of 20 a
    // second comes back at 2. FireNitro sets the wait back to 0.
    if (NoS < kFullTank && NoSRegenerateTime > kRefillAfter) NoS += NoSConsumption / 10 * kStep;
    NoSRegenerateTime += kStep;
    // A nitro sound still playing marks the first step after firing, so the blow-off and backfire
    // come once for each burst.
    if (!NOSSound->IsPlaying()) return;
    NOSSound->Stop();
    BlowOff();
    Backfire();
}

void Car::AddNosForce(float nos) {
    NoS = Clamp(NoS + nos, 0.0f, kFullTank);
    rigid->AddRelativeForce(kForward * kPickUpPush, ForceMode::Acceleration);
}

void Car::SpeedForce(float /*nos*/) {
    rigid->AddRelativeForce(kForward * kPadPush, ForceMode::Acceleration);
    if (!AIController) StartRoutine(OnSpeedForce());
}

Routine Car::OnSpeedForce() {
    onSpeedForce = true;
    co_await Seconds(1);
    onSpeedForce = false;
}

void Car::DriftVariables() {
    // The rear right wheel stands for the whole car, and a slide to either side counts.
    driftingNow = std::abs(RearRightWheelCollider->wheelCollider->Hit().sidewaysSlip) > kDriftSlip;
    if (!driftingNow || AIController) return;
    if (auto* combo = DriftTextHandler::ins(); combo && IsPlayersCar()) combo->Do();
    // Tested after the combo, so drifting on a full tank still scores.
    if (NoS >= kFullTank) return;
    NoS += kDriftRefill * kStep;
    if (auto* spawner = SpawnCar::ins(); spawner && IsPlayersCar()) spawner->NOSAnim();
}

void Car::SetHelpers(bool on) { ABS = ESP = TCS = steeringHelper = tractionHelper = on; }

void Car::ChangeMode(bool isDrift) {
    if (isDrift == onDrift || allWheelColliders.empty()) return;
    // Must be set before ChangeWheelFrictions below, which ignores the weather while onDrift
    // holds. That call then catches up with rain that began or ended during the drift.
    onDrift = isDrift;
    currentHightSpeedAngleGoal = highspeedsteerAngle = isDrift ? kDriftLock : wheel;
    SetHelpers(!isDrift);
    for (Kovra_WheelCollider* each : allWheelColliders) each->ChangeMode(isDrift);
    if (const auto* sky = LightingHandler::ins(); sky && !isDrift) ChangeWheelFrictions(sky->IsRainy());
}

void Car::ChangeWheelFrictions(bool isRain) {
    if (isRain == onRain || onDrift || allWheelColliders.empty()) return;
    onRain = isRain;
    // A computer car entering rain keeps its aids as they were.
    if (!(AIController && isRain)) SetHelpers(true);
    currentHightSpeedAngleGoal = wheel;
}

void Car::CarToFly() {
    frontCamber = rearCamber = kFlatCamber;
    rigid->useGravity = false;
    rigid->drag = 1;
    // With X and Z frozen the car stays level and can turn only about Y.
    rigid->freeze = kFreezeRotationX | kFreezeRotationZ;
    onFlyControll = true;
}

void Car::FlyToCar() {
    FlyToCar_Menu();
    rigid->useGravity = true;
    rigid->freeze = kFreezeNothing;
    onFlyControll = false;
}

void Car::CarToFly_Menu() {
    constexpr float kStayPut = 10000;
    frontCamber = rearCamber = kFlatCamber;
    // Gravity stays on here; the huge drag is what holds the car in place.
    rigid->drag = rigid->angularDrag = kStayPut;
}

void Car::FlyToCar_Menu() {
    frontCamber = _frontCamber;
    rearCamber = _rearCamber;
    rigid->drag = kDrag;
    rigid->angularDrag = kAngularDrag;
}

} // namespace ruvo
