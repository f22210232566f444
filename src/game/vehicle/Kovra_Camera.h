#pragma once

#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace ruvo {

class Camera;
class Kovra_Camera;
class Kovra_CarControllerV3;
class Kovra_FixedCamera;
class ReverbZone;

/// Marks where the driver's eyes are in a car.
class Kovra_HoodCamera final : public Component {};

/// How the chase view frames one model of car.
class Kovra_CameraConfig final : public Component {
public:
    bool can = false;      ///< use this framing instead of the rig's own
    bool automatic = true; ///< measure it from the car's meshes
    float distance = 10, height = 5;

    void SetCameraSettings(Kovra_Camera& camera) const;
    void OnCreate() override;
};

/// The driving scene's camera rig: three chase views, the driver's eyes and a trackside view.
class Kovra_Camera final : public Component {
public:
    enum class CameraMode { TPS, FPS, FIXED };

    Ref<Object> playerCar;
    Ref<Kovra_CarControllerV3> carScript;
    Ref<Camera> cam;
    Ref<Object> pivot; ///< between the rig and the camera; it takes the jolts
    Ref<Kovra_FixedCamera> fixedCam;
    Ref<ReverbZone> ARV;

    CameraMode cameraMode = CameraMode::TPS;
    int cameraSwitchCount = 0; ///< the chosen view, 0..4
    bool isOnGameplay = false; ///< the driver's-eyes view may attach

    float distance = 6, height = 2, lookAtOffset = 0; ///< metres
    float heightDamping = 10;
    float targetFieldOfView = 60, minimumFOV = 55, maximumFOV = 70, hoodCameraFOV = 70;
    float maximumTilt = 15; ///< degrees of roll in a slide
    float index = 0;        ///< the phase of a jolt, 3..0

    float orbitX = 0, orbitY = 0; ///< degrees that a finger or the stick turns the view
    float orbitSmooth = 10;
    float resetTime = 0; ///< seconds until it follows the car's heading again

    float shakeDuration = 0; ///< seconds of burn-out shake left
    float shakeAmount = 0.7f;
    float decreaseFactor = 1;

    /// Binds a car and returns to the chase view.
    void SetPlayerCar(Object* car, Kovra_CarControllerV3* controller);
    void ResetPlayerCar();
    /// The chase view takes its place behind the car at once, after the car has been moved far or turned round.
    void CatchUp() { placed_ = false; }
    /// The next view.
    void ChangeCamera();
    /// The view that the preference names.
    void ForceChangeCamera();
    void ChangeDistance(float nearest);
    /// Hangs a car's eye marker on its driver's head; `offset` is along the car's axes.
    void SetHoodCamera(Object* parent, Vec3 offset = {});
    /// Each step: pulls back while the car boosts.
    void OnNOS(bool boosting);
    void Collision(const Contact& contact);
    /// Sets the far plane from the graphics level.
    void Graphics_FOV();
    void Sound_ARV(bool on);
    void Input_RotCamera(float x);
    void CleanUp();
    /// Metres from a car's origin up to the top of its body.
    static float RoofHeight(const Object& car);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnQuit() override { CleanUp(); }

private:
    float ChosenDistance() const;
    void ChaseView();
    float ChaseYaw(Vec3 velocity);
    void HoodView();
    void FixedView();
    void AttachTo(Object& anchor);
    void Shake();
    /// The eye's small tremble at speed.
    Vec3 Rumble();
    /// The chase view's smear at speed, away from where the car is heading.
    void Streak();
    /// Where the eye can go instead of `wanted`, with nothing solid between it and the car's roof.
    Vec3 ClearSight(Vec3 wanted);
    /// How far from `apex` along `direction`, up to `length`, the eye and its lens stay clear.
    float FreeLength(Vec3 apex, Vec3 direction, float length) const;
    /// The eye's lens would reach into a solid there.
    bool Touches(Vec3 eye) const;
    void EaseJolt();
    void FingerOrbit();
    void SmoothOrbit();

    Ref<Kovra_HoodCamera> hoodCam_;
    bool placed_ = false;
    float speed_ = 0;                 ///< four times the car's forward metres a second
    float roof_ = 0;                  ///< metres above the car's origin
    float chaseHeight_ = 0;           ///< of the eye before the sight line moves it
    float followYaw_ = 0;             ///< degrees: the heading of the eye before the sight line moves it
    float rise_ = 0, riseGoal_ = 0;   ///< degrees that the sight line lifts the eye
    float swing_ = 0, swingGoal_ = 0; ///< degrees that it swings the eye round the car, when lifting is not enough
    float pulledIn_ = 0;              ///< metres that the sight line takes off the distance
    int lastDirection_ = 1;
    float firstCamDistance_ = 6;
    float orginalDistance_ = 6; ///< of the chosen view
    float nosDistance_ = 0;
    Vec3 collisionPos_;
    Quat collisionRot_;
    Quat orbitRotation_;
    RandomStream shakes_;
    Vec3 rumble_, rumbleGoal_;
    float rumbleClock_ = 0;
    float orbitResetTimer_ = 0, oldOrbitX_ = 0, oldOrbitY_ = 0;
};

} // namespace ruvo
