#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Curve.h"
#include "engine/core/Object.h"
#include "engine/render/Handles.h"
#include "game/world/CNM_MSG.h"

namespace ruvo {

class AudioSource;
class CustomInput;
class FakeCarParticle;
class Kovra_AICarController;
class Kovra_Camera;
class Kovra_WheelCollider;
class MeshRenderer;
class Rigidbody;
class SetCarDetails;
class TrafficLight;
struct PD_Suspension;

/// Makes a car drivable, whoever drives it: the player, a computer driver or a friend on the network. Speeds are km/h,
/// angles degrees, torques newton metres at the wheel. Its code is spread over files by topic.
///
/// The stat loaders and the suspension setters may be called before the car is first switched on.
class Kovra_CarControllerV3 final : public Component {
public:
    enum class WheelType { FWD, RWD, AWD, BIASED };
    enum class IndicatorsOn { Off, Right, Left, All };

    static constexpr float kNoBoost = 1, kFullBoost = 2.5f;
    /// The handbrake input that holds a car against anything.
    static constexpr float kHold = 10;
    static constexpr float kFullTank = 100, kEmptyTank = 5;
    static constexpr float kFullTurbo = 30;
    static constexpr int kPatrolSpeed = 30;

    Kovra_CarControllerV3();
    ~Kovra_CarControllerV3() override;

    // Who it is

    int id = 0;
    int classType = 0;
    int dif = 0;      ///< a computer driver's difficulty
    int carLevel = 0; ///< the speed upgrade of the player's car
    bool AIController = false;
    bool isCop = false;
    bool isFreeRide = false;
    bool canControl = true;
    bool isMenuScene = false;
    /// False for a friend's car in local-network play.
    bool isLocalPlayer = true;
    /// In local-network play the car does nothing until the spawner has dressed it and set this.
    bool OnNetworkInitialize = false;
    CNM_MSG msg;             ///< what it is dressed from
    float cops_maxspeed = 0; ///< caps a patrolling police car's speed reading; 0 holds the car
    Ref<TrafficLight> traficcLight;

    /// Loads the current car of the player's records, with its stars.
    void IniteStats();
    void AI_IniteStats(int model, int difficulty, bool freeRide);
    /// The garage's engine-start sound.
    void InitializeMenuStart();
    /// Binds the on-screen controls and the dashboard to the player's car.
    void GetController();
    void Cops_LimiteMaxSpeed(TrafficLight* light, int cap);
    void Cops_LimiteMaxSpeed(int cap) { cops_maxspeed = static_cast<float>(cap); }
    void Cops_ChasePlayer() { cops_maxspeed = maxspeed; }
    int GetCurrentWheelsLevel() const;
    Rigidbody* RB() const { return rigid; }
    float GetCurSpeed() const { return currentSpeed; }
    /// Local-network play with the network's client running.
    bool IsLocal() const;
    bool IsJoystick() const;
    /// Metres a second along the car's own axes.
    Vec3 LocalVelocity() const;
    /// The one car of a driving scene that answers this machine's controls and feeds its camera and displays.
    bool IsPlayersCar() const { return !AIController && isLocalPlayer && !isMenuScene; }

    // Its parts

    Ref<Rigidbody> rigid;
    Ref<Object> COM; ///< a child that marks the centre of mass
    Ref<Object> SteeringWheel;
    Ref<Object> chassis; ///< the visible body, which leans
    float chassisVerticalLean = 4, chassisHorizontalLean = 4;
    Ref<Object> FrontLeftWheelTransform, FrontRightWheelTransform, RearLeftWheelTransform, RearRightWheelTransform;
    Ref<Kovra_WheelCollider> FrontLeftWheelCollider, FrontRightWheelCollider;
    Ref<Kovra_WheelCollider> RearLeftWheelCollider, RearRightWheelCollider;
    std::vector<Ref<Object>> ExtraRearWheelsTransform;
    std::vector<Ref<Kovra_WheelCollider>> ExtraRearWheelsCollider;
    std::vector<Ref<Kovra_WheelCollider>> allWheelColliders;
    Ref<FakeCarParticle> particle;
    Ref<SetCarDetails> detail;
    Ref<Kovra_AICarController> controller_ai;
    Ref<Kovra_Camera> carCamera;

    /// Front left, front right, rear left, rear right.
    std::array<Kovra_WheelCollider*, 4> MainWheels() const;

    // Suspension

    float frontCamber = 0, rearCamber = 0;
    float _frontCamber = 0, _rearCamber = 0; ///< restored after flying

    void SetSuspension(const PD_Suspension& sus);
    void SetSuspension_FrontWheel(float travel);
    void SetSuspension_ReartWheel(float travel);
    void SetSuspension_CamberFront(float camber) { frontCamber = _frontCamber = camber; }
    void SetSuspension_CamberRear(float camber) { rearCamber = _rearCamber = camber; }

    // The driver's inputs, as given. With the two volume factors they are what local-network play synchronises.

    float gasInput = 0, brakeInput = 0, steerInput = 0, clutchInput = 0, handbrakeInput = 0;
    float boostInput = kNoBoost;
    float idleInput = 0;
    bool cutGas = false;
    bool lowBeamHeadLightsOn = false, highBeamHeadLightsOn = false;
    IndicatorsOn indicatorsOn = IndicatorsOn::Off;

    /// The one way in for the player's controls.
    void SynceInputs(float gas, float brake, float left, float right, float steeringWheel, float gyro, float handbrake,
                     float nitro);
    /// The inputs as they act: in reverse the pedals swap, and a gear change lifts the gas.
    float _gasInput() const;
    float _brakeInput() const;
    float _boostInput() const;

    // Engine and gearbox

    WheelType _wheelTypeChoise = WheelType::RWD;
    float biasedWheelTorque = 100; ///< percent to the rear axle
    bool applyEngineTorqueToExtraRearWheelColliders = true;
    float engineTorque = 3000;
    float maxspeed = 220;
    float defMaxSpeed = 0; ///< the top speed that the curves were built for
    float speed = 0;       ///< capped for a patrolling police car
    float currentSpeed = 0;
    float maxEngineRPM = 7000, minEngineRPM = 1000, engineInertia = 1;
    float engineRPM = 0, rawEngineRPM = 0;
    float fuelInput = 0;
    bool engineRunning = false, engineStarting = false;
    bool useRevLimiter = true;
    bool sleepingRigid = false;
    bool onTakeOff = false; ///< a burn-out at a standstill
    int currentGear = 0, totalGears = 6;
    int direction = 1;               ///< -1 in reverse
    float gearShiftingDelay = 0.35f; ///< seconds
    bool changingGear = false, semiAutomaticGear = false, canGoReverseNow = false;
    bool autoGenerateGearCurves = true, autoGenerateTargetSpeedsForChangingGear = true;
    std::vector<Curve> engineTorqueCurve; ///< for each gear, a factor against the wheel's speed
    std::vector<float> gearSpeed;

    void KillOrStartEngine();
    void TorqueCurve();
    /// -1 selects reverse.
    Routine ChangingGear(int gear);

    // Brakes, steering and the driving helpers

    float brakeTorque = 2500, brakePercent = 1.5f;
    float steerAngle = 40, orgSteerAngle = 40;
    float highspeedsteerAngle = 15, highspeedsteerAngleAtspeed = 100, currentHightSpeedAngleGoal = 15;
    float wheel = 15;      ///< the steering at speed that the wheels stat gives
    float steerHelper = 0; ///< the steering lock under the handbrake
    float antiRollFrontHorizontal = 5000, antiRollRearHorizontal = 5000, antiRollVertical = 0;
    float downForce = 25; ///< newtons for each km/h
    float rotSpeed = 3;   ///< how fast it levels in the air
    bool isGrounded = false;
    bool ABS = true, TCS = true, ESP = true, steeringHelper = true, tractionHelper = true;
    float ABSThreshold = 0.35f, TCSThreshold = 0.25f, TCSStrength = 1, ESPThreshold = 0.25f, ESPStrength = 0.5f;
    float steerHelperLinearVelStrength = 0.1f, steerHelperAngularVelStrength = 0.1f, tractionHelperStrength = 0.1f;
    bool ABSAct = false, TCSAct = false, ESPAct = false, overSteering = false, underSteering = false;
    float frontSlip = 0, rearSlip = 0;

    // Nitro, drift, rain and flight

    bool useNOS = true, useTurbo = false, useExhaustFlame = true;
    float NoS = kFullTank;
    float NoSConsumption = 25;    ///< in a second
    float NoSRegenerateTime = 10; ///< seconds since it last fired
    float turboBoost = 0;         ///< up to `kFullTurbo`
    float AI_BoostTimer = 0, boostMaxTime = 4;
    int boostTime = 0;
    bool onBeginBoost = false, onSpeedForce = false;
    bool driftingNow = false, onDrift = false, onRain = false, onFlyControll = false;

    void AddNosForce(float nos);
    /// A speed pad's push; it is the same whatever the amount.
    void SpeedForce(float nos);
    void FillNOS(int amount) { NoS = static_cast<float>(amount); }
    void ChangeMode(bool isDrift);
    void ChangeWheelFrictions(bool isRain);
    void CarToFly();
    void FlyToCar();
    void CarToFly_Menu();
    void FlyToCar_Menu();

    // Damage and resets

    bool useDamage = true;
    std::vector<Ref<MeshRenderer>> deformableMeshFilters;
    std::vector<MeshPtr> originalMeshData; ///< the undamaged meshes, from the first dent on
    float randomizeVertices = 1, damageMultiplier = 1;
    float damageRadius = 0.5f, maximumDamage = 0.5f, minimumVertDistanceForDamagedMesh = 0.002f; ///< metres
    float minimumCollisionForce = 5;                                                             ///< metres a second
    bool repaired = true, repairNow = false;
    float curDmg = 0, totalDamage = 0; ///< a mission's damage and its limit
    float resetTime = 0;               ///< seconds spent upside down

    void SetDamage(int limit);
    void RepairNow() { repairNow = true; }
    /// Levels the car and lifts it 3 m.
    void ResetCarNoneCondition();
    void VelocityToZer();

    // Sound

    ClipPtr engineStartClip, engineClipOn, engineClipOff, engineClipIdle;
    float minEngineSoundPitch = 0.65f, maxEngineSoundPitch = 1.75f;
    float minEngineSoundVolume = 0.05f, maxEngineSoundVolume = 0.85f;
    Ref<Object> audioParent;
    Ref<AudioSource> engineSoundOn, engineSoundOff, engineSoundIdle, crashSound, reversingSound, windSound, brakeSound;
    Ref<AudioSource> NOSSound, turboSound, blowSound, exhaustSound;

    /// The factor of every sound of the car.
    float SoundVolume() const { return minEngineSoundVolume * maxEngineSoundVolume; }
    void AudioVolumeHandler(float volume);
    void AudioMuteHandler(bool mute);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnContactBegin(const Contact& contact) override;

private:
    static constexpr float kDrag = 0.05f, kAngularDrag = 1.5f;
    /// An input above it counts as pressed.
    static constexpr float kPressed = 0.1f;
    static constexpr const char* kEngineStart = "StartEngine";

    // Life and stats
    bool IsIdle() const;
    void ApplyHandlingPreset();
    void FinishStats(int stars);
    void HoldStill();
    void ApplyBodyForces();
    void ReverseAssist();
    /// Swings the nose of a car that stands pressed against something, with the gas down, the way it is steered.
    void PressedAssist();
    Routine StarShit();

    // Input
    struct KeyDriving {
        float gas, brake, steer;
        bool handbrake, boost;
    };
    void Inputs();
    KeyDriving ReadKeys();
    void HoldForCountdown();
    void KeyboardInputs();
    void KeyboardSwitches();
    void GamepadInputs();
    void BindGamepad();
    void ReleaseGamepad();
    void Input_Boost(bool held) { padBoost_ = held; }
    static void Input_Start();
    static void Input_Light();
    static void Input_Drift();
    static void Input_Reset();
    static void Input_Camera();
    static void Input_Fly();
    static void Input_Music();

    // Engine
    Routine StartEngine();
    void Engine();
    void BurnOut();
    void EngineSpeed();
    void DriveWheels();
    void ApplyMotorTorque(Kovra_WheelCollider& driven, float torque);
    bool PedalsSwapInReverse() const;
    void GearBox();
    void Clutch();
    void RevLimiter();

    // Helpers
    void Braking();
    void ApplyBrakeTorque(Kovra_WheelCollider& braked, float brake);
    void SteerAngularHandler();
    void ApplySteering(Kovra_WheelCollider& steered) const;
    void SteerHelper();
    void TractionHelper();
    void ESPCheck();
    void AntiRollBars();
    void Grip();
    void CheckGrounded() { isGrounded = CheckGrounded_One(); }
    bool CheckGrounded_One() const;

    // Modes
    void NOS();
    void AIBoostClock();
    void FireNitro();
    void RestNitro();
    void DriftVariables();
    void SetHelpers(bool on);
    Routine OnSpeedForce();

    // Damage
    void DamageInit();
    void LoadOriginalMeshData();
    void Dent(const Contact& contact);
    void DeformMesh(MeshRenderer& renderer, const Mesh& original, const Contact& contact, Vec3 push) const;
    void MissionDamage(const Contact& contact);
    void Damage();
    void ResetCar();
    void FinishReset(Quat rotation);

    // Sound
    void SoundsInitialize();
    void ApplyEngineSound();
    void Turbo();
    void Sounds();
    void ReversingSound();
    void BlowOff();
    void Backfire();

    std::unique_ptr<CustomInput> device_;
    bool padBoost_ = false;
    float keySteer_ = 0;
    float stickSteer_ = 0;        ///< what the gamepad's stick steers, eased
    float velocityDirection_ = 0; ///< degrees by which the steering helper feels the car turning
    float oldRotation_ = 0;       ///< the heading in the last step
};

} // namespace ruvo
