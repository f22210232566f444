/*
 * Applies the brakes and steering and the helpers that steady the car by changing its forces,
 * velocity or tyre grip. Braking also runs SteerAngularHandler, which weakens
 * steerHelperAngularVelStrength during a handbrake turn and so restrains SteerHelper. ESPCheck
 * brakes through the same ApplyBrakeTorque as Braking, and the later call on a wheel wins.
 */
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "game/vehicle/Kovra_WheelCollider.h"

namespace ruvo {

using Car = Kovra_CarControllerV3;

namespace {

// Rates here are per second and scaled by the fixed physics step, so these methods belong in that
// step and not in a frame.
constexpr float kStep = Time::kStep;

float SidewaysSlip(const Kovra_WheelCollider* wheel) { return wheel->wheelCollider->Hit().sidewaysSlip; }
bool Touches(const Kovra_WheelCollider* wheel) { return wheel->wheelCollider->IsGrounded(); }

/// Pushes the more compressed wheel's corner up and the other's down.
void LinkByBar(Rigidbody& body, const Kovra_WheelCollider* a, const Kovra_WheelCollider* b, float stiffness) {
    // If a is extended 0.1 further than b, a stiffness of 5000 gives 500 N: down at a, up at b. A
    // wheel off the ground gets no force.
    const float force = (a->wheelCollider->Extension() - b->wheelCollider->Extension()) * stiffness;
    if (force == 0) return;
    const Vec3 up = body.Owner().Up();
    if (Touches(a)) body.AddForceAtPosition(up * -force, a->Owner().Position());
    if (Touches(b)) body.AddForceAtPosition(up * force, b->Owner().Position());
}

} // namespace

bool Car::CheckGrounded_One() const {
    const auto wheels = MainWheels();
    return std::any_of(wheels.begin(), wheels.end(), Touches);
}

void Car::Braking() {
    if (useExhaustFlame && !exhaustSound) return;
    // By default 3750. A full foot brake puts 1875 on each front wheel and 937.5 on each rear one,
    // while the handbrake puts the whole 3750 on each rear wheel.
    const float full = brakeTorque * brakePercent;
    if (handbrakeInput > kPressed) {
        if (CheckGrounded_One()) {
            ApplyBrakeTorque(*RearLeftWheelCollider, full * handbrakeInput);
            ApplyBrakeTorque(*RearRightWheelCollider, full * handbrakeInput);
        }
        if (gasInput > kPressed || brakeInput > kPressed) Backfire();
        SteerAngularHandler(); // twice in all: the handbrake turn is tuned to that
    } else {
        const float front = full * 0.5f * _brakeInput();
        ApplyBrakeTorque(*FrontLeftWheelCollider, front);
        ApplyBrakeTorque(*FrontRightWheelCollider, front);
        ApplyBrakeTorque(*RearLeftWheelCollider, front / 2);
        ApplyBrakeTorque(*RearRightWheelCollider, front / 2);
    }
    SteerAngularHandler();
}

void Car::ApplyBrakeTorque(Kovra_WheelCollider& braked, float brake) {
    // The handbrake bypasses ABS because it has to lock the rear wheels.
    if (ABS && handbrakeInput <= kPressed) {
        // The torque is clamped to 1, so for ordinary braking this compares the slip itself with
        // the threshold. A slipping wheel is released until a later call finds it gripping.
        ABSAct = Clamp01(brake) * std::abs(braked.wheelCollider->Hit().forwardSlip) >= ABSThreshold;
        if (ABSAct) brake = 0;
    }
    braked.wheelCollider->brakeTorque = brake;
}

void Car::SteerAngularHandler() {
    constexpr float kSwing = 12500; // newton metres at full lock
    constexpr float kLeastHelp = 0.02f, kMostHelp = 0.5f;
    if (AIController) return;
    if (handbrakeInput <= kPressed) {
        // After a handbrake turn the helper returns gradually: from 0.02 to 0.5 takes 2.4 seconds
        // at one call a step.
        steerHelperAngularVelStrength = Clamp(steerHelperAngularVelStrength + 0.2f * kStep, kLeastHelp, kMostHelp);
        return;
    }
    if (CheckGrounded_One()) {
        // At its weakest, the helper does not fight the slide that the driver has asked for.
        steerHelperAngularVelStrength = kLeastHelp;
        // Since Braking calls this twice under the handbrake, the lock opens by 40 degrees a
        // second, up to orgSteerAngle.
        steerAngle = steerHelper = Clamp(steerHelper + 20 * kStep, 0.0f, orgSteerAngle);
        rigid->SetVelocity(Lerp(rigid->Velocity(), {}, 0.3f * kStep));
    }
    rigid->AddRelativeTorque(kUp * (steerInput * kSwing));
}

void Car::ApplySteering(Kovra_WheelCollider& steered) const {
    steered.wheelCollider->steerAngle = Clamp(steerAngle * steerInput, -steerAngle, steerAngle);
}

void Car::SteerHelper() {
    constexpr float kLargestTurn = 10; // degrees in a step; more is a crash, or the compass coming round
    if (!std::all_of(allWheelColliders.begin(), allWheelColliders.end(), Touches)) return;

    // It turns the body until it yaws as the front wheels ask...
    const float forward = LocalVelocity().z;
    // The forward speed, limited to 1 either way, flips the sign when reversing and fades the
    // reading out near a standstill.
    const float velocityAngle = rigid->AngularVelocity().y * Clamp(forward, -1.0f, 1.0f) * kRadToDeg;
    velocityDirection_ = Lerp(velocityDirection_, Clamp(velocityAngle / 3, -45.0f, 45.0f), 20 * kStep);
    const float lacking = FrontLeftWheelCollider->wheelCollider->steerAngle - velocityDirection_;
    // With the wheels at 20 degrees, a steady yaw of 0.5 rad/s at 10 m/s reads as 9.5 degrees. At
    // strength 0.1 the missing 10.5 add about 0.02 rad/s.
    const float turn = steerHelperAngularVelStrength * lacking * Clamp(forward, -10.0f, 10.0f) / 500;
    rigid->AddRelativeTorque(kUp * turn, ForceMode::VelocityChange);

    // ...and takes the velocity part of the way round with it.
    const float heading = Owner().Euler().y;
    // The old heading is replaced even if the turn is then rejected, so one jump does not spoil
    // the next step. Passing from 359 to 1 degree reads as -358 and is skipped.
    const float turned = heading - std::exchange(oldRotation_, heading);
    if (std::abs(turned) < kLargestTurn) {
        rigid->SetVelocity(Quat::FromAxisAngle(kUp, turned * steerHelperLinearVelStrength * 0.5f) * rigid->Velocity());
    }
}

void Car::TractionHelper() {
    const float slide = LocalVelocity().x; // it has the sign of the body's slip angle
    const float softened = 1 - Clamp01(std::abs(rigid->AngularVelocity().y) * tractionHelperStrength);
    for (Kovra_WheelCollider* front : {FrontLeftWheelCollider.Get(), FrontRightWheelCollider.Get()}) {
        // Steering against the sideways slide would tighten the spin, so the front tyres lose
        // grip: at 2 rad/s of yaw and strength 0.1 they keep 0.8. Steering with the slide keeps
        // full grip.
        front->tractionHelpedSidewaysStiffness = slide * front->steerAngle < 0 ? softened : 1;
    }
}

void Car::ESPCheck() {
    frontSlip = SidewaysSlip(FrontLeftWheelCollider) + SidewaysSlip(FrontRightWheelCollider);
    rearSlip = SidewaysSlip(RearLeftWheelCollider) + SidewaysSlip(RearRightWheelCollider);
    const bool frontSlides = std::abs(frontSlip) >= ESPThreshold, rearSlides = std::abs(rearSlip) >= ESPThreshold;
    overSteering = frontSlides;
    underSteering = rearSlides && !frontSlides;
    ESPAct = frontSlides || rearSlides;
    // The brakes step in only when both axles slide; one sliding axle just sets the flags.
    if (!frontSlides || !rearSlides) return;
    // The sign of the rear slip picks one front wheel. A slip of 0.4 puts 2500 * 0.5 * 0.4 = 500
    // on the right and 0 on the left.
    ApplyBrakeTorque(*FrontLeftWheelCollider, brakeTorque * ESPStrength * Max(-rearSlip, 0.0f));
    ApplyBrakeTorque(*FrontRightWheelCollider, brakeTorque * ESPStrength * Max(rearSlip, 0.0f));
}

void Car::AntiRollBars() {
    // Comes before the return so that computer drivers' cars also level out in the air.
    Grip();
    if (AIController) return;
    const auto [frontLeft, frontRight, rearLeft, rearRight] = MainWheels();
    LinkByBar(*rigid, frontLeft, frontRight, antiRollFrontHorizontal);
    LinkByBar(*rigid, rearLeft, rearRight, antiRollRearHorizontal);
    LinkByBar(*rigid, frontLeft, rearLeft, antiRollVertical);
    LinkByBar(*rigid, frontRight, rearRight, antiRollVertical);
}

void Car::Grip() {
    CheckGrounded();
    if (isGrounded) return;
    const Vec3 angles = Owner().Euler();
    // Pitch and roll ease towards level while the heading is kept. One wheel on the ground is
    // enough to stop this.
    Owner().SetEuler({LerpAngle(angles.x, 0, rotSpeed * kStep), angles.y, LerpAngle(angles.z, 0, rotSpeed * kStep)});
}

} // namespace ruvo
