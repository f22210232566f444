#pragma once

#include "engine/physics/WheelCollider.h"

namespace ruvo {

class AudioSource;
class Kovra_CarControllerV3;
class ParticleSystem;
class SkidMarks;
struct GroundMaterial;

/// One wheel of a car: it chooses the tyre's grip, measures it for the controller, places the visible wheel, and lays
/// skid marks with their sound and dust.
class Kovra_WheelCollider final : public Component {
public:
    Ref<Kovra_CarControllerV3> carController;
    Ref<WheelCollider> wheelCollider; ///< on the same object, added before this
    Ref<Object> wheelModel;           ///< a child of the car, in whose axes this wheel also stands

    bool isGrounded = false;
    float steerAngle = 0;
    float camber = 0;
    float rpm = 0;
    float wheelRPMToSpeed = 0; ///< km/h, signed
    float totalSlip = 0;
    float startSlipValue = 0.25f; ///< where marks and squeal begin
    float wheelTemparature = 0;
    float tractionHelpedSidewaysStiffness = 1;
    bool onDrift = false;

    /// The player's tyres. They are the same at every level: the wheels stat acts through the steering.
    void FrictionPresets(int level);
    void AI_FrictionPresets();
    void ChangeMode(bool isDrift);
    bool IsAi() const;
    /// Another wheel of the car is skidding.
    bool isSkidding() const;
    /// Turns the visible wheel on, whatever the tyre does.
    void SpinModel(float degrees) { wheelRotation_ += degrees; }

    void OnAdded() override;
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    bool IsFront() const;
    void ApplyHandlingPreset();
    void Frictions(const GroundMaterial& ground);
    void Drift();
    void Smoke(const GroundMaterial& ground);
    void LaySkidMarks(const GroundMaterial& ground);
    void SkidSound(const GroundMaterial& ground);
    void WheelAlign();

    Ref<SkidMarks> skidmarks_;
    Ref<ParticleSystem> dust_;
    Ref<AudioSource> audioSource_;
    float wheelRotation_ = 0; ///< degrees
    float shownCamber_ = 0;
    int lastSkidmark_ = -1;
    bool smoking_ = false;
};

} // namespace ruvo
