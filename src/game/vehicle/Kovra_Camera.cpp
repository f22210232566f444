/*
 * Shows the player's car in the view saved in the preferences. ForceChangeCamera turns the saved
 * number into a mode, OnAfterFrame then places the camera by that mode, and OnFrame sees to zoom,
 * near clipping and shaking. Until SetPlayerCar has given it both a car and a controller, the
 * frame steps do nothing. In the hood and trackside views the camera becomes a child of an anchor
 * and moves with it.
 */
#include "game/vehicle/Kovra_Camera.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "game/vehicle/Kovra_FixedCamera.h"
#include "game/vehicle/Kovra_Settings.h"
#include "game/vehicle/SetCarDetails.h"
#include "platform/Prefs.h"

namespace ruvo {
namespace {

constexpr float kNearClip = 0.2f, kCabinNearClip = 0.1f; // metres; the roof is a hand above the driver's eyes

constexpr const char* kViewKey = "gameplay_camera";
// The saved number is the view itself: 0 to 2 chase, 3 hood, 4 trackside. ChangeCamera steps
// through them in this order.
constexpr int kChaseViews = 3, kHoodView = 3, kFixedView = 4, kViewCount = 5;
constexpr float kChaseStep = 0.5f;                            // metres between the chase views
constexpr std::array<float, 4> kFarClips{300, 450, 600, 700}; // metres, by graphics level

/// What a car shows, in its own frame.
Bounds ShownBounds(Object& car) {
    // The car's scale is left out of this frame, so the box of a scaled car still comes out in
    // metres.
    const Mat4 toCar = Mat4::Compose(car.Position(), car.Rotation()).AffineInverse();
    Bounds all;
    for (const MeshRenderer* renderer : car.AllInChildren<MeshRenderer>()) {
        if (!IsShown(renderer) || !renderer->Source()) continue;
        all.Include(renderer->Source().LocalBounds().Transformed(toCar * renderer->Owner().WorldMatrix()));
    }
    return all;
}

} // namespace

void Kovra_CameraConfig::OnCreate() {
    if (!automatic) return;
    const Bounds all = ShownBounds(Owner());
    // With nothing shown there is nothing to measure, and the values already set stay.
    if (all.Empty()) return;
    const Vec3 half = all.Size() / 2;
    // The longest half side decides: a car 4.4 metres long gives 2.2, hence a distance of 5.5 and
    // a height of 1.1.
    const float extent = Max(half.x, Max(half.y, half.z));
    distance = 2.5f * extent;
    height = 0.5f * extent;
}

void Kovra_CameraConfig::SetCameraSettings(Kovra_Camera& camera) const {
    if (!can) return;
    camera.ChangeDistance(distance);
    camera.height = height;
}

void Kovra_Camera::OnCreate() {
    cam = Owner().GetInChildren<Camera>();
    Graphics_FOV();
    // Gives ChosenDistance its base even if no car brings settings of its own.
    ChangeDistance(distance);
}

void Kovra_Camera::OnStart() { ForceChangeCamera(); }

void Kovra_Camera::SetPlayerCar(Object* car, Kovra_CarControllerV3* controller) {
    // A null car goes no further than letting go of the old one.
    ResetPlayerCar();
    playerCar = car;
    carScript = controller;
    if (!car) return;
    cameraMode = CameraMode::TPS;
    if (fixedCam) fixedCam->canTrackNow = false;
    hoodCam_ = car->GetInChildren<Kovra_HoodCamera>();
    // The camera may still hang on the old car's anchor, so it is freed before it is placed behind
    // the new one.
    Owner().SetParent(nullptr);
    Owner().SetPose(car->Position(), car->Rotation() * Quat::FromEuler(10, 0, 0));
    if (const auto* config = car->Get<Kovra_CameraConfig>()) config->SetCameraSettings(*this);

    // The settings may just have changed the nearest distance, so the chosen step is added to it
    // anew.
    orginalDistance_ = ChosenDistance();
}

// Measures the top of the body mesh above the car's origin, in the car's own frame. Without
// details or a mesh it falls back to the saloon's height.
float Kovra_Camera::RoofHeight(const Object& car) {
    constexpr float kSaloonRoof = 1.4f; // metres
    const auto* details = car.Get<SetCarDetails>();
    const MeshRenderer* body = details ? details->bodyMesh.Get() : nullptr;
    if (!body || !body->Source()) return kSaloonRoof;
    const Mat4 toCar = Mat4::Compose(car.Position(), car.Rotation()).AffineInverse();
    return body->Source().LocalBounds().Transformed(toCar * body->Owner().WorldMatrix()).max.y;
}

void Kovra_Camera::ResetPlayerCar() {
    playerCar = nullptr;
    placed_ = false;
}

void Kovra_Camera::ChangeCamera() {
    if (Time::Scale() <= 0) return;
    // A saved number outside the range also leads to 0, so one press brings back a valid view.
    const bool last = cameraSwitchCount < 0 || cameraSwitchCount >= kViewCount - 1;
    platform::Prefs::SetInt(kViewKey, last ? 0 : cameraSwitchCount + 1);
    ForceChangeCamera();
}

void Kovra_Camera::ForceChangeCamera() {
    cameraSwitchCount = platform::Prefs::GetInt(kViewKey);
    if (cameraSwitchCount == kHoodView) {
        cameraMode = CameraMode::FPS;
        // HoodView does nothing without this flag, which CleanUp clears.
        isOnGameplay = true;
    } else if (cameraSwitchCount == kFixedView) {
        cameraMode = CameraMode::FIXED;
    } else if (cameraSwitchCount >= 0 && cameraSwitchCount < kChaseViews) {
        cameraMode = CameraMode::TPS;
        orginalDistance_ = ChosenDistance();
    }
    // FixedView attaches the camera only while this is false, so a fresh choice of that view
    // starts it again.
    if (fixedCam) fixedCam->canTrackNow = false;
}

float Kovra_Camera::ChosenDistance() const {
    // From a nearest distance of 5.5 the chase views stand at 5.5, 6 and 6.5. The other views
    // count as step 0.
    const int step = cameraSwitchCount > 0 && cameraSwitchCount < kChaseViews ? cameraSwitchCount : 0;
    return firstCamDistance_ + kChaseStep * static_cast<float>(step);
}

void Kovra_Camera::ChangeDistance(float nearest) { distance = orginalDistance_ = firstCamDistance_ = nearest; }

void Kovra_Camera::SetHoodCamera(Object* parent, Vec3 offset) {
    if (!parent) return;
    const Object& car = parent->Root();
    hoodCam_ = car.GetInChildren<Kovra_HoodCamera>();
    if (!hoodCam_) return;
    Object& anchor = hoodCam_->Owner();
    anchor.SetParent(parent);
    // The offset is measured along the car's axes, while the anchor takes its rotation from the
    // parent, whose axes may differ.
    anchor.SetPose(parent->Position() + car.TransformDirection(offset), parent->Rotation());
}

void Kovra_Camera::Graphics_FOV() {
    // With no saved level, -1 finds no entry and the present far clip stays.
    if (cam) cam->farClip = At(kFarClips, platform::Prefs::GetInt("Graphics", -1), cam->farClip);
}

void Kovra_Camera::Sound_ARV(bool on) {
    if (ARV) ARV->SetEnabled(on);
}

void Kovra_Camera::CleanUp() {
    isOnGameplay = false;
    Owner().SetParent(nullptr);
}

void Kovra_Camera::OnFrame() {
    if (!playerCar || !carScript) return;
    Shake();
    index = Max(0.0f, index - 5 * Time::Delta());
    cam->fieldOfView = Lerp(cam->fieldOfView, targetFieldOfView, 3 * Time::Delta());
    cam->nearClip = hoodCam_ && Owner().Parent() == &hoodCam_->Owner() ? kCabinNearClip : kNearClip;
}

void Kovra_Camera::Shake() {
    Vec3 offset = Rumble();
    if (carScript->onTakeOff && shakeDuration > 0) {
        const Vec3 inCube{shakes_.Float(-1, 1), shakes_.Float(-1, 1), shakes_.Float(-1, 1)};
        // Cutting the cube's corners down to length 1 makes shakeAmount the largest possible
        // shift. The jolt replaces the rumble while it lasts.
        offset = ClampLength(inCube, 1) * shakeAmount;
        shakeDuration = Max(0.0f, shakeDuration - decreaseFactor * Time::Delta());
    }
    // The offset is set and not added up, so shaking cannot make the camera drift.
    cam->Owner().SetLocalPosition(offset);
}

Vec3 Kovra_Camera::Rumble() {
    // The road comes up through the car: nothing at town speeds, a few centimetres flat out.
    constexpr float kCalm = 70, kFlatOut = 220; // km/h
    constexpr float kMost = 0.03f;              // metres
    constexpr float kBeat = 14;                 // new bumps a second
    if (cameraMode != CameraMode::TPS || Time::Delta() <= 0) return rumble_;
    // Halfway between the two speeds, at 145 km/h, the strength is 1.5 centimetres.
    const float strength = kMost * Clamp01((std::abs(carScript->speed) - kCalm) / (kFlatOut - kCalm));
    if ((rumbleClock_ -= Time::Delta()) <= 0) {
        rumbleClock_ = 1 / kBeat;
        rumbleGoal_ = Vec3{shakes_.Float(-0.5f, 0.5f), shakes_.Float(-1, 1), 0} * strength;
    }
    // Easing toward each bump avoids a jump: at 60 frames a second it covers a little under half
    // of what remains in each frame.
    rumble_ = Lerp(rumble_, rumbleGoal_, Clamp01(2 * kBeat * Time::Delta()));
    return rumble_;
}

void Kovra_Camera::OnAfterFrame() {
    if (!IsShown(playerCar) || !carScript) return;
    const Input& keys = Input::Get();
    if (keys.Pressed(Kovra_Settings::Instance().changeCameraKB) && !keys.typing) ChangeCamera();
    switch (cameraMode) {
    case CameraMode::TPS: ChaseView(); break;
    // A car without a hood anchor steps on as if the key had been pressed, which also saves the
    // next view as the choice.
    case CameraMode::FPS: hoodCam_ ? HoodView() : ChangeCamera(); break;
    case CameraMode::FIXED: FixedView(); break;
    }
    Streak();
}

void Kovra_Camera::Streak() {
    // The ground and the roadside rush past the eye's edges: nothing at town speeds, a smear flat out.
    constexpr float kCalm = 50, kFlatOut = 180; // km/h
    constexpr float kMost = 0.022f;             // of the picture's height, at its corners
    const Rigidbody* body = carScript->RB();
    // From the driver's seat the cabin would smear with the world, and the trackside camera stands still.
    if (!cam || !body || cameraMode != CameraMode::TPS) {
        if (cam) cam->streak = 0;
        return;
    }
    const Vec3 velocity = body->Velocity();
    const float kmh = Length(velocity) * 3.6f;
    // The point where the car would be in a second lies in the direction of travel, and its place
    // in the picture is where the streaks spread from.
    const Vec3 toward = cam->WorldToViewport(cam->Owner().Position() + velocity);
    // Moving away from where it looks, the eye sees nothing rush toward it.
    const float fast = Clamp01((kmh - kCalm) / (kFlatOut - kCalm));
    // At 115 km/h, halfway between the limits, the smear is 0.011 of the height.
    cam->streak = toward.z > 0 ? kMost * fast : 0;
    cam->streakFrom = {Clamp01(toward.x), Clamp01(toward.y)};
}

void Kovra_Camera::HoodView() {
    if (!isOnGameplay) return;
    AttachTo(hoodCam_->Owner());
    targetFieldOfView = hoodCameraFOV;
}

void Kovra_Camera::FixedView() {
    // While the trackside camera is tracking, its attachment and zoom are left alone.
    if (!fixedCam || fixedCam->canTrackNow) return;
    AttachTo(fixedCam->Owner());
    targetFieldOfView = fixedCam->maximumFOV;
    fixedCam->StartTracking(*this);
}

void Kovra_Camera::AttachTo(Object& anchor) {
    // Called in each frame of the hood view, so it must not reset a camera that already rides
    // there.
    if (Owner().Parent() == &anchor) return;
    Owner().SetParent(&anchor, false);
    Owner().SetLocalPose({}, {});
    // The pivot is cleared as well, or an offset left in it would hold the eye away from the
    // anchor.
    pivot->SetLocalPose({}, {});
    placed_ = false;
}

} // namespace ruvo
