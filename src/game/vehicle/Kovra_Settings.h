#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace ruvo {

class JsonReader;
class Object;
class ParticleSystem;

RUVO_ENUM_NAMES(Key, None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Up, Down, Left,
                Right, Space, Escape, Enter, Backspace, Delete, Tab, Home, End, LeftShift, RightShift, LeftControl,
                RightControl, LeftAlt, RightAlt)

/// How tyres behave on one kind of ground.
struct GroundMaterial {
    std::string groundMaterial; ///< the name of the physics material
    float forwardStiffness = 1;
    float sidewaysStiffness = 1;
    float slip = 0.25f; ///< beyond it the tyres smoke
    float damp = 1;     ///< newton metre seconds against a wheel's spin
    bool loose = false; ///< it throws up dust and crunches instead of squealing
    RUVO_FIELDS(groundMaterial, forwardStiffness, sidewaysStiffness, slip, damp, loose)
};

/// What all cars share: handling preset, input source, keys, grounds and sounds. One record lasts the run.
struct Kovra_Settings {
    enum class BehaviorType { Simulator, Racing, SemiArcade, Drift, Fun, Custom };
    /// `Mobile` is the on-screen controls, which the keys also press; `Custom` is the gamepad.
    enum class ControllerType { Keyboard, Mobile, Custom };
    enum class Units { KMH, MPH };
    enum class UIType { UI, None };

    /// The keys that push an axis each way.
    struct Axis {
        std::vector<Key> positive, negative;
        RUVO_FIELDS(positive, negative)

        /// -1, 0 or 1.
        float Read() const;
    };

    /// Read from "KovraAssets/Kovra_Settings" at first use.
    static Kovra_Settings& Instance();

    BehaviorType behaviorType = BehaviorType::SemiArcade;
    ControllerType controllerType = ControllerType::Mobile;
    float maxAngularVelocity = 6; ///< radians a second
    /// The physics steps every `Time::kStep` seconds, so a step of its own may only repeat that.
    bool overrideFixedTimeStep = true;
    float fixedTimeStep = Time::kStep;
    bool useAutomaticGear = true;
    bool runEngineAtAwake = true;
    bool autoReverse = true;

    Axis verticalInput, horizontalInput;
    Key handbrakeKB{}, startEngineKB{}, lowBeamHeadlightsKB{}, highBeamHeadlightsKB{};
    Key rightIndicatorKB{}, leftIndicatorKB{}, hazardIndicatorKB{};
    Key shiftGearUp{}, shiftGearDown{}, boostKB{}, changeCameraKB{}, resetKB{};

    bool useAccelerometerForSteering = false;
    bool useSteeringWheelForSteering = false;
    float UIButtonSensitivity = 5;   ///< how much a ramping button rises in a second
    float UIButtonGravity = 5;       ///< and falls; so does the steering that keys hold
    float keySteerSeconds = 0.7f;    ///< that a steering key is held to reach full lock
    float stickSteerSeconds = 0.65f; ///< that a gamepad's stick, pushed all the way, takes to reach full lock
    float gyroSensitivity = 2;
    Units units = Units::KMH;
    UIType uiType = UIType::UI;

    bool dontUseSkidmarks = false;
    bool dontUseAnyParticleEffects = false;
    float maxCrashSoundVolume = 1, maxWindSoundVolume = 0.1f, maxBrakeSoundVolume = 0.1f;
    /// The first entry serves every ground that has none of its own.
    std::vector<GroundMaterial> groundMaterials;

    RUVO_FIELDS(behaviorType, controllerType, overrideFixedTimeStep, fixedTimeStep, maxAngularVelocity,
                useAutomaticGear, runEngineAtAwake, autoReverse, verticalInput, horizontalInput, handbrakeKB,
                startEngineKB, lowBeamHeadlightsKB, highBeamHeadlightsKB, rightIndicatorKB, leftIndicatorKB,
                hazardIndicatorKB, shiftGearUp, shiftGearDown, boostKB, changeCameraKB, resetKB, UIButtonSensitivity,
                UIButtonGravity, keySteerSeconds, stickSteerSeconds, gyroSensitivity, units, uiType, dontUseSkidmarks,
                dontUseAnyParticleEffects, maxCrashSoundVolume, maxWindSoundVolume, maxBrakeSoundVolume,
                groundMaterials)

    // Filled in with the first car.
    std::vector<ClipPtr> crashClips, blowoutClip, exhaustFlameClips;
    ClipPtr reversingClip, windClip, brakeClip, NOSClip, turboClip, skidClip, looseSkidClip;
    /// Gives a wheel the emitter of what it throws up on loose ground.
    std::function<ParticleSystem&(Object& wheel)> addGroundParticles;

    void Validate(JsonReader& reader) const;
    const GroundMaterial& Ground(const std::string& physicsMaterial) const;
};

RUVO_ENUM_NAMES(Kovra_Settings::BehaviorType, Simulator, Racing, SemiArcade, Drift, Fun, Custom)
RUVO_ENUM_NAMES(Kovra_Settings::ControllerType, Keyboard, Mobile, Custom)
RUVO_ENUM_NAMES(Kovra_Settings::Units, KMH, MPH)
RUVO_ENUM_NAMES(Kovra_Settings::UIType, UI, None)

} // namespace ruvo
