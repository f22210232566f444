/*
 * Sets a car up and drives its two update paths: OnFrame handles input, gears, sound and damage,
 * while OnPhysicsStep works the engine, brakes, steering and helper forces. Both return at once
 * while IsIdle holds, which covers the menu and a networked car that is not yet initialised. The
 * paths share fields such as steerInput, direction and the helper strengths, so the order of calls
 * inside each one matters. OnCreate must run first, because it fills the wheel list and applies
 * the handling preset that the later steps read.
 */
#include "game/vehicle/Kovra_CarControllerV3.h"

#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/SpawnCar.h"
#include "game/playerdata/CF.h"
#include "game/vehicle/CustomInput.h"
#include "game/vehicle/FakeCarParticle.h"
#include "game/vehicle/Kovra_AICarController.h"
#include "game/vehicle/Kovra_Camera.h"
#include "game/vehicle/Kovra_Chassis.h"
#include "game/vehicle/Kovra_DashboardInputs.h"
#include "game/vehicle/Kovra_MobileButtons.h"
#include "game/vehicle/Kovra_Settings.h"
#include "game/vehicle/Kovra_WheelCollider.h"
#include "game/vehicle/NetworkCar.h"
#include "game/vehicle/SetCarDetails.h"
#include "game/vehicle/StuckRescue.h"
#include "game/world/LobbyManager.h"
#include "game/world/TrafficLight.h"

namespace ruvo {

using Car = Kovra_CarControllerV3;

Car::Kovra_CarControllerV3() = default;
Car::~Kovra_CarControllerV3() = default;

void Car::OnCreate() {
    const Kovra_Settings& settings = Kovra_Settings::Instance();
    // Set before anything else, since the body's constraints and the chassis below depend on it.
    isMenuScene = CF::SceneIndex(kMenuScene);
    useRevLimiter = false;

    rigid->maxAngularVelocity = settings.maxAngularVelocity;
    rigid->drag = kDrag;
    rigid->angularDrag = kAngularDrag;
    rigid->canSleep = false;
    // In the menu the body may still move up and down and pitch, so it can settle on its springs
    // but not drift or turn.
    if (isMenuScene) rigid->freeze = kFreezePositionX | kFreezePositionZ | kFreezeRotationY | kFreezeRotationZ;

    for (Kovra_WheelCollider* found : Owner().AllInChildren<Kovra_WheelCollider>())
        allWheelColliders.emplace_back(found);
    // The four main wheels must be assigned before this runs, for they are used without a check.
    FrontLeftWheelCollider->wheelModel = FrontLeftWheelTransform;
    FrontRightWheelCollider->wheelModel = FrontRightWheelTransform;
    RearLeftWheelCollider->wheelModel = RearLeftWheelTransform;
    RearRightWheelCollider->wheelModel = RearRightWheelTransform;
    for (int i = 0; i < Count(ExtraRearWheelsCollider); ++i) {
        ExtraRearWheelsCollider[i]->wheelModel = At(ExtraRearWheelsTransform, i);
    }

    orgSteerAngle = steerAngle;
    // AI cars take no damage, and the per-frame Damage call is skipped for them too.
    useDamage = !AIController;
    if (useDamage) DamageInit();
    if (settings.runEngineAtAwake || AIController) KillOrStartEngine();
    if (chassis && !AIController && !isMenuScene && !chassis->Get<Kovra_Chassis>()) chassis->Add<Kovra_Chassis>(*this);
    ApplyHandlingPreset();
    if (const SpawnCar* spawner = SpawnCar::ins()) carCamera = spawner->cam;
    particle = Owner().Get<FakeCarParticle>();
}

// Bends the car's own values towards the chosen behaviour, mostly as limits, so that differences
// between cars survive. An anti-roll of 3000 stays as it is under Simulator but becomes 10000
// under Racing.
void Car::ApplyHandlingPreset() {
    using Preset = Kovra_Settings::BehaviorType;
    const auto antiRollAtLeast = [this](float least) {
        antiRollFrontHorizontal = Max(antiRollFrontHorizontal, least);
        antiRollRearHorizontal = Max(antiRollRearHorizontal, least);
    };
    const auto keep = [](float& value, float low, float high) { value = Clamp(value, low, high); };
    // Pulls the high-speed lock into a range and switches the driving aids off: with a least lock
    // of 40, a car set to 25 gets 40 and one set to 60 gets 50.
    const auto loosen = [&](float leastLock, float slowestShift) {
        keep(highspeedsteerAngle, leastLock, 50);
        keep(highspeedsteerAngleAtspeed, 100, maxspeed);
        keep(gearShiftingDelay, 0, slowestShift);
        ABS = TCS = ESP = false;
    };
    const auto steerHelp = [&](float leastLinear, float leastAngular) {
        steeringHelper = tractionHelper = true;
        keep(steerHelperLinearVelStrength, leastLinear, 1);
        keep(steerHelperAngularVelStrength, leastAngular, 1);
    };

    switch (Kovra_Settings::Instance().behaviorType) {
    case Preset::Simulator: antiRollAtLeast(2500); break;
    case Preset::Racing:
        antiRollAtLeast(10000);
        steerHelp(0.25f, 0.25f);
        keep(tractionHelperStrength, 0.25f, 1);
        break;
    case Preset::SemiArcade:
        // Unlike the other presets this one overwrites the anti-roll, so a stiffer car is softened
        // to 1000 as well.
        antiRollFrontHorizontal = antiRollRearHorizontal = 1000;
        steerHelp(0.5f, 1);
        keep(tractionHelperStrength, 0.25f, 1);
        break;
    case Preset::Drift:
        antiRollAtLeast(3500);
        loosen(40, 0.15f);
        engineTorque = Max(engineTorque, 5000.0f);
        steeringHelper = false;
        break;
    case Preset::Fun:
        antiRollAtLeast(2000);
        loosen(30, 0.1f);
        steerHelp(0.5f, 1);
        break;
    case Preset::Custom: break;
    }
}

void Car::OnEnable() {
    // Routines die with the object, and a free-ride car may be moved while its engine is still starting.
    if (engineStarting && !RoutineRunning(kEngineStart)) KillOrStartEngine();
    if (!isMenuScene && GameManager::LocalMode()) StartRoutine(StarShit());
    GetController();
}

void Car::OnDisable() {
    // Lets go of a camera that hangs somewhere under this car, so that the rig does not stay
    // attached to a car that is switched off.
    if (canControl && carCamera && carCamera->Owner().IsUnder(Owner())) carCamera->Owner().SetParent(nullptr);
    ReleaseGamepad();
}

void Car::OnStart() {
    if (isMenuScene) return;
    detail = Owner().Get<SetCarDetails>();
    boostMaxTime = static_cast<float>(CF::GetRandomValue(5, 8));
    boostTime = CF::GetRandomValue(3, 6);
}

void Car::GetController() {
    if (isMenuScene || !isLocalPlayer) return;
    if (SpawnCar* spawner = SpawnCar::ins(); spawner && !AIController) {
        if (spawner->mobileUi) spawner->mobileUi->GetVehicles();
        if (spawner->inputs) spawner->inputs->GetVehicle(this);
    }
    changingGear = false;
    if (LobbyManager* lobby = LobbyManager::ins()) lobby->Active(false);
}

Routine Car::StarShit() {
    constexpr float kSetUpDelay = 3; // seconds for the car's set-up message to arrive
    co_await Seconds(kSetUpDelay);
    // Looked up after the wait, not before, as the spawner may have changed or gone in those
    // seconds.
    SpawnCar* spawner = SpawnCar::ins();
    if (!spawner) co_return;
    if (!isLocalPlayer) {
        spawner->NET_Stuff_Client(Owner(), msg);
    } else if (!OnNetworkInitialize) {
        spawner->NET_Stuff(Owner(), msg);
    }
}

bool Car::IsLocal() const {
    const NetworkCar* link = GameManager::LocalMode() ? Owner().Get<NetworkCar>() : nullptr;
    return link && link->Online();
}

bool Car::IsJoystick() const {
    return Kovra_Settings::Instance().controllerType == Kovra_Settings::ControllerType::Custom;
}
// Outside LocalMode there is no set-up to wait for, so the car runs as soon as it is out of the
// menu.
bool Car::IsIdle() const { return isMenuScene || (GameManager::LocalMode() && !OnNetworkInitialize); }
Vec3 Car::LocalVelocity() const { return Owner().InverseTransformDirection(rigid->Velocity()); }

std::array<Kovra_WheelCollider*, 4> Car::MainWheels() const {
    return {FrontLeftWheelCollider, FrontRightWheelCollider, RearLeftWheelCollider, RearRightWheelCollider};
}

void Car::Cops_LimiteMaxSpeed(TrafficLight* light, int cap) {
    Cops_LimiteMaxSpeed(cap);
    traficcLight = light;
}

void Car::OnFrame() {
    if (IsIdle()) return;
    HoldForCountdown();
    // Input is read before the gears and clutch, so they work from this frame's values.
    if (IsPlayersCar()) Inputs();
    if (canControl) {
        GearBox();
        Clutch();
    }
    // A police car run by the AI is held once its speed cap falls to zero or below; other AI cars
    // are not held here even without canControl.
    const bool heldAtLight = AIController && controller_ai && controller_ai->isCop && cops_maxspeed <= 0;
    if (heldAtLight || (!canControl && !AIController)) HoldStill();

    Turbo();
    Sounds();
    ResetCar();
    if (useDamage) Damage();
    // The lock creeps towards its goal by one degree a second, so going from 30 to 40 takes ten
    // seconds and the steering does not jump.
    highspeedsteerAngle =
        Clamp(MoveTowards(highspeedsteerAngle, currentHightSpeedAngleGoal, Time::Delta()), 10.0f, 50.0f);
}

void Car::OnPhysicsStep() {
    if (IsIdle()) return;
    Engine();
    Braking();
    AntiRollBars();
    DriftVariables();
    RevLimiter();
    NOS();
    ApplySteering(*FrontLeftWheelCollider);
    ApplySteering(*FrontRightWheelCollider);
    if (steeringHelper) SteerHelper();
    if (tractionHelper) TractionHelper();
    if (ESP) ESPCheck();
    // Runs last: ReverseAssist lowers steerHelperAngularVelStrength after SteerHelper has had its
    // turn, so the new value counts from the next step.
    ApplyBodyForces();
}

void Car::ApplyBodyForces() {
    // The rear left wheel alone stands for the whole car here; with it in the air, the drift
    // torque and both assists are off.
    const bool onGround = RearLeftWheelCollider->isGrounded;
    // Acceleration mode leaves mass out, so a heavy and a light car get the same extra yaw.
    if (onDrift && onGround) rigid->AddRelativeTorque(kUp * (steerInput * _gasInput()), ForceMode::Acceleration);
    if (COM) rigid->SetCenterOfMass(COM->LocalPosition());
    // Pushes along the car's own down axis and grows with speed, so on a slope or a bank it still
    // presses the car onto its wheels.
    rigid->AddRelativeForce(kUp * (-speed * downForce));
    if (onGround && direction < 0 && !AIController) ReverseAssist();
    if (onGround && direction > 0 && !AIController) PressedAssist();
}

void Car::ReverseAssist() {
    constexpr float kReverseTurn = 35000; // newton metres at full lock
    constexpr float kBriskTurn = 1;       // radians a second
    steerHelperAngularVelStrength = 0.01f;
    // At full strength it would spin the car on the spot, so it eases off as the car comes round.
    const float turning = -Sign1(steerInput) * rigid->AngularVelocity().y / kBriskTurn;
    // The clamp may go negative, which brakes a spin. At full right lock, a yaw of -0.5 gives half
    // the torque, -1 gives none and -2 gives the full torque the other way.
    rigid->AddRelativeTorque(kUp * (-steerInput * kReverseTurn * Clamp(1 - turning, -1.0f, 1.0f)));
}

void Car::PressedAssist() {
    // A car at rest cannot turn by its tyres: steered wheels that do not roll give no sideways force, and the nose
    // that would swing is held by what it presses against. Players expect it to scrape round and away.
    constexpr float kTurn = 90000;     // newton metres at full lock; the tyres hold against most of it
    constexpr float kBriskTurn = 0.7f; // radians a second
    constexpr float kPressing = 0.5f;  // seconds at a standstill with the gas down; a start from rest takes less
    const auto* rescue = Owner().Get<StuckRescue>();
    // A car without a StuckRescue gets no help, and the rest must hold together: half a second
    // stalled, at least half gas, some steering and something pinning the car.
    if (!rescue || rescue->Stalled() < kPressing || _gasInput() < 0.5f || std::abs(steerInput) < 0.1f ||
        !StuckRescue::Pinned(Owner()))
        return;
    const float turning = Sign1(steerInput) * rigid->AngularVelocity().y / kBriskTurn;
    // Fades out as the car starts to turn the wanted way and does not push back: at full lock a
    // yaw of 0.35 leaves 45000, and 0.7 or more leaves nothing.
    rigid->AddRelativeTorque(kUp * (steerInput * kTurn * Clamp(1 - turning, 0.0f, 1.0f)));
}

} // namespace ruvo
