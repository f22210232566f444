/*
 * Simulates the engine, clutch and gearbox and turns the pedals into torque at the wheels. Engine
 * measures the speed, then has EngineSpeed work out the revs and DriveWheels spread the torque,
 * which ApplyMotorTorque scales by the curve of the current gear. GearBox, Clutch and RevLimiter
 * steer this through shared state: changingGear, cutGas, clutchInput, idleInput and direction.
 * TorqueCurve must have run first, since a gear without a curve gives no torque.
 */
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/FakeCarParticle.h"
#include "game/vehicle/Kovra_AICarController.h"
#include "game/vehicle/Kovra_Camera.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "game/vehicle/Kovra_CreateAudioSource.h"
#include "game/vehicle/Kovra_Settings.h"
#include "game/vehicle/Kovra_WheelCollider.h"

namespace ruvo {

using Car = Kovra_CarControllerV3;

bool Car::PedalsSwapInReverse() const { return Kovra_Settings::Instance().useAutomaticGear && !semiAutomaticGear; }

float Car::_gasInput() const {
    // Fuel, a gear change and the rev limiter each lift the gas here, so callers need not test
    // them.
    if (fuelInput <= 0.25f || changingGear || cutGas) return 0;
    return Clamp01(direction != 1 && PedalsSwapInReverse() ? brakeInput : gasInput);
}

float Car::_brakeInput() const {
    if (!PedalsSwapInReverse()) return Clamp01(brakeInput);
    return cutGas ? 0 : Clamp01(direction == 1 ? brakeInput : gasInput);
}

float Car::_boostInput() const {
    // The raw gas pedal is tested as well as the effective gas. When the pedals are swapped in
    // reverse, the brake pedal alone therefore gets no boost.
    return gasInput > 0 && useNOS && NoS > kEmptyTank && _gasInput() >= 0.5f ? boostInput : kNoBoost;
}

void Car::TorqueCurve() {
    // Curves are rebuilt only when the top speed has changed, which makes repeated calls cheap.
    if (defMaxSpeed == maxspeed) return;
    if (totalGears <= 0) {
        Log::Error("You are trying to set your vehicle gear to 0 or below! Why you trying to do this???");
        // defMaxSpeed is left alone, so the next call builds the curves for one gear.
        totalGears = 1;
        return;
    }
    const auto share = [this](int gears) { return static_cast<float>(gears) / static_cast<float>(totalGears); };
    currentGear = 0;
    engineTorqueCurve.clear();
    gearSpeed.resize(totalGears, maxspeed);
    for (int gear = 0; gear < totalGears; ++gear) {
        // With 6 gears and 220 km/h the gears end at about 36.7, 73.3, 110, 146.7, 183.3 and 220
        // km/h. The second gear's curve then starts at 0.17, peaks at 0.875 at 36.7 km/h, is down
        // to 0.1 at 73.3 and reaches -3 at 146.7.
        if (autoGenerateTargetSpeedsForChangingGear) gearSpeed[gear] = share(gear + 1) * maxspeed;
        // Past its gear's speed a curve turns negative, which is all that limits the top speed.
        Curve curve = gear == 0 ? Curve{{0, 1}, {share(1) * maxspeed, 1}, {25 + share(1) * (maxspeed - 25), 0}}
                                : Curve{{0, 0.25f - 0.25f * share(gear + 1)},
                                        {share(gear) * maxspeed, 1 - 0.75f * share(gear)},
                                        {gearSpeed[gear], 0.1f},
                                        {2 * gearSpeed[gear], -3}};
        curve.Smooth();
        curve.AddKey({0, curve.Keys().front().value});
        engineTorqueCurve.push_back(std::move(curve));
    }
    defMaxSpeed = maxspeed;
}

void Car::KillOrStartEngine() {
    if (isMenuScene || !Owner().ActiveInTree()) return;
    // Cancelling a start still under way keeps two sequences from writing the same flags. A
    // running engine goes off for a second and comes back.
    StopRoutine(kEngineStart);
    StartRoutine(StartEngine(), kEngineStart);
}

Routine Car::StartEngine() {
    engineRunning = false;
    engineStarting = true;
    Kovra_CreateAudioSource::NewAudioSource(Owner(), "Engine Start AudioSource", {5, 10}, SoundVolume(),
                                            engineStartClip, Kovra_CreateAudioSource::Use::PlayOnceAndGo);
    co_await Seconds(1);
    engineRunning = true;
    fuelInput = 1;
    co_await Seconds(1);
    engineStarting = false;
}

void Car::Engine() {
    constexpr float kStill = 0.01f, kSteeringColumnTilt = 17;
    const float bodySpeed = Length(rigid->Velocity());
    speed = currentSpeed = bodySpeed * kKmhPerMetrePerSecond;
    // Only speed is capped; currentSpeed keeps the true reading.
    if (isCop && !(controller_ai && controller_ai->isCopOnChase)) speed = Min(speed, cops_maxspeed);
    if (onSpeedForce && carCamera && IsPlayersCar()) carCamera->OnNOS(true);

    // The lock narrows with speed: by default 40 degrees at rest, 27.5 at 50 km/h and 15 at 100.
    // It is set anew on each call, so the lock that SteerAngularHandler writes under the handbrake
    // lasts only until then.
    steerAngle =
        direction < 0 ? orgSteerAngle : Lerp(orgSteerAngle, highspeedsteerAngle, speed / highspeedsteerAngleAtspeed);
    BurnOut();
    if (SteeringWheel) {
        SteeringWheel->SetRotation(Owner().Rotation() *
                                   Quat::FromEuler(kSteeringColumnTilt, 0, -FrontLeftWheelCollider->steerAngle));
    }
    sleepingRigid = bodySpeed < kStill && std::abs(steerInput) < kStill && _gasInput() < kStill &&
                    Length(rigid->AngularVelocity()) < kStill;
    EngineSpeed();

    // Without autoReverse the driver must let go of the brake at low speed before reverse is
    // allowed. Braking from a forward roll clears the permission, so holding the pedal to a stop
    // does not send the car backwards.
    if (Kovra_Settings::Instance().autoReverse || (_brakeInput() < kPressed && speed < 5)) {
        canGoReverseNow = true;
    } else if (_brakeInput() > 0 && LocalVelocity().z > 1) {
        canGoReverseNow = false;
    }
    DriveWheels();
    ApplyEngineSound();
}

void Car::BurnOut() {
    constexpr float kSpin = 100; // degrees in a step
    onTakeOff = !AIController && handbrakeInput > kPressed && gasInput > kPressed && speed <= 3;
    if (!onTakeOff) return;
    if (particle) particle->Drift(true);
    FrontLeftWheelCollider->SpinModel(kSpin);
    FrontRightWheelCollider->SpinModel(kSpin);
}

void Car::EngineSpeed() {
    const float axleSpeed = (RearLeftWheelCollider->wheelRPMToSpeed + RearRightWheelCollider->wheelRPMToSpeed) / 2;
    // The direction factor makes the reading positive in reverse too.
    const float ofGear = axleSpeed * static_cast<float>(direction) / At(gearSpeed, currentGear, maxspeed);
    // The clutch mixes two sources: engaged, the revs follow the wheels; released, they follow the
    // gas. Half of a gear's speed with the clutch at 0 aims at 0.5 * 7700 = 3850 rpm.
    const float throttle = Clamp01(Clamp01((1 - clutchInput) * ofGear) + _gasInput() * clutchInput + idleInput);
    const float limit = 1.1f * maxEngineRPM;
    // The revs move by at most 100 * engineInertia in a call, so a larger engineInertia makes the
    // engine rev faster.
    rawEngineRPM = Clamp(MoveTowards(rawEngineRPM, limit * throttle, 100 * engineInertia), 0.0f, limit) * fuelInput;
    engineRPM = Lerp(engineRPM, rawEngineRPM, Time::kStep * Lerp(5.0f, 50.0f, rawEngineRPM / maxEngineRPM));
}

void Car::DriveWheels() {
    // Indexed by the order of WheelType, which must match. Each wheel of an axle gets the axle's
    // whole share: AWD at 3000 gives 1500 to each of the four.
    const float rearShares[] = {0, 1, 0.5f, biasedWheelTorque / 100}; // by wheel type
    const float rear = rearShares[static_cast<int>(_wheelTypeChoise)];
    if (_wheelTypeChoise != WheelType::RWD) {
        ApplyMotorTorque(*FrontLeftWheelCollider, engineTorque * (1 - rear));
        ApplyMotorTorque(*FrontRightWheelCollider, engineTorque * (1 - rear));
    }
    if (_wheelTypeChoise != WheelType::FWD) {
        ApplyMotorTorque(*RearLeftWheelCollider, engineTorque * rear);
        ApplyMotorTorque(*RearRightWheelCollider, engineTorque * rear);
    }
    if (!applyEngineTorqueToExtraRearWheelColliders) return;
    for (Kovra_WheelCollider* extra : ExtraRearWheelsCollider) {
        ApplyMotorTorque(*extra, engineTorque / static_cast<float>(ExtraRearWheelsCollider.size()));
    }
}

void Car::ApplyMotorTorque(Kovra_WheelCollider& driven, float torque) {
    constexpr float kSlowestWatchedRpm = 100;
    if (TCS) {
        // Slip is ignored below 100 rpm so that traction control does not hold back a car pulling
        // away.
        const float slip = std::abs(driven.rpm) < kSlowestWatchedRpm ? 0 : driven.wheelCollider->Hit().forwardSlip;
        TCSAct = slip > TCSThreshold;
        if (TCSAct || slip < 0) torque -= Min(std::abs(slip) * torque * TCSStrength, engineTorque);
    }
    const auto way = static_cast<float>(direction);
    const float curve = InRange(engineTorqueCurve, currentGear)
                            ? engineTorqueCurve[currentGear].Evaluate(driven.wheelRPMToSpeed * way)
                            : 0;
    // The curve is read with a positive speed in either direction; the last factor then turns the
    // torque backwards for reverse.
    driven.wheelCollider->motorTorque = _gasInput() * _boostInput() * torque * (1 - clutchInput) * curve * way;
}

void Car::GearBox() {
    if (!AIController && PedalsSwapInReverse() && !changingGear) {
        const float forward = LocalVelocity().z;
        // The raw brake pedal is read because the effective inputs change places as soon as
        // direction does.
        if (brakeInput > 0.5f && forward < 1 && canGoReverseNow && direction != -1) {
            StartRoutine(ChangingGear(-1));
        } else if (brakeInput < 0.5f && forward > -1 && direction == -1) {
            StartRoutine(ChangingGear(0));
        }
    }
    if (Kovra_Settings::Instance().useAutomaticGear && !changingGear && InRange(gearSpeed, currentGear)) {
        const bool mayShiftUp =
            currentGear < totalGears - 1 && FrontLeftWheelCollider->rpm > 0 && !(semiAutomaticGear && direction == -1);
        // Up and down shifts lie apart so that the box does not hunt. With the 220 km/h example,
        // first gear is left at 25.7 km/h and taken again below 18.3.
        if (mayShiftUp && speed >= 0.7f * gearSpeed[currentGear]) {
            StartRoutine(ChangingGear(currentGear + 1));
        } else if (currentGear > 0 && speed < 0.5f * gearSpeed[currentGear - 1] && direction != -1) {
            StartRoutine(ChangingGear(currentGear - 1));
        }
    }
    ReversingSound();
}

Routine Car::ChangingGear(int gear) {
    constexpr float kQuickShift = 0.01f; // seconds
    // Raised before the wait, this flag lifts the gas and keeps GearBox from starting another
    // shift.
    changingGear = true;
    co_await Seconds(gear == -1 || gear == 1 ? kQuickShift : gearShiftingDelay);
    // Reverse uses the speed and curve of the first gear; direction alone tells them apart.
    currentGear = Max(gear, 0);
    direction = gear == -1 ? -1 : 1;
    if (gear == 1) Backfire();
    changingGear = false;
}

void Car::Clutch() {
    constexpr float kCrawl = 10; // km/h up to which the clutch slips
    // Grows as the revs fall below idle: 250 rpm of 1000 gives 0.75, which EngineSpeed adds to the
    // throttle.
    idleInput = engineRunning ? 1 - Clamp01(engineRPM / minEngineRPM) : 0;
    if (cutGas || handbrakeInput >= kPressed) {
        clutchInput = 1;
    } else if (speed <= kCrawl) {
        const float rolling = (RearLeftWheelCollider->wheelRPMToSpeed + RearRightWheelCollider->wheelRPMToSpeed) / 2;
        // At full gas the clutch heads for 0.2 at a standstill and closes fully at 10 km/h, which
        // softens pulling away.
        const float bite = 0.8f + 0.2f * Clamp01(rolling / kCrawl);
        clutchInput = Clamp01(Lerp(clutchInput, 1 - _gasInput() * bite, 50 * Time::Delta()));
    } else {
        clutchInput = Clamp01(Lerp(clutchInput, changingGear ? 1.0f : 0.0f, 10 * Time::Delta()));
    }
}

void Car::RevLimiter() {
    // The gap between the two limits stops flutter: by default the gas is cut at 7350 rpm and
    // returns below 7000.
    if (useRevLimiter && engineRPM >= 1.05f * maxEngineRPM) {
        cutGas = true;
    } else if (engineRPM < maxEngineRPM) {
        cutGas = false;
    }
}

} // namespace ruvo
