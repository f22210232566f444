/*
 * Turns pointer movement into a fading orbit of the owner and eases its first child along z for
 * the zoom. Movement reaches `speed_` through the menu camera's signal, and `OnFrame` spends it
 * while `onView` is set and zeroes it otherwise, so nothing gathered outside free view turns the
 * rig later.
 */
#include "game/menu/MenuCameraControll.h"

#include "engine/core/Time.h"
#include "game/menu/MenuCamera.h"

namespace ruvo {
namespace {

constexpr float kZoomRate = 10;                         // per second
constexpr float kLowestPitch = 357, kHighestPitch = 55; // degrees, read in 0..360
constexpr float kFold = 177; // an angle from here up to the lowest pitch is taken as below it

} // namespace

// For example, -10 wraps to 350 and stops at 357, while 100 stops at 55.
float FoldOrbitPitch(float degrees) {
    const float pitch = Wrap(degrees, 360);
    if (pitch < kHighestPitch || pitch > kLowestPitch) return pitch;
    return pitch < kFold ? kHighestPitch : kLowestPitch;
}

void MenuCameraControll::OnStart() {
    MenuCamera::MouseMoved().Add(this, [this](float x, float y) { Rotate(x, y); });
    menuCam_ = Owner().GetInChildren<MenuCamera>();
    pivot_ = Owner().Child(0);
}

void MenuCameraControll::SetDistance(float distance) { eased_ = std::exchange(goal_, -distance); }

void MenuCameraControll::ResetCamera() {
    if (menuCam_) menuCam_->ResetCam(CameraPose::Main, false);
    speed_ = {};
}

void MenuCameraControll::OnFrame() {
    eased_ = Lerp(eased_, goal_, kZoomRate * Time::Delta());
    if (pivot_) pivot_->SetLocalPosition(offset + kForward * eased_);
    if (menuCam_ && menuCam_->onView) {
        Orbit();
    } else {
        speed_ = {};
    }
}

void MenuCameraControll::Orbit() {
    // The loss is per frame, not per second: at 0.12 a speed of 10 turns the rig by 8.8 degrees,
    // then 7.7.
    speed_ *= 1 - Clamp01(_lerpRate);
    const Vec3 angles = Owner().Euler();
    Owner().SetEuler({FoldOrbitPitch(angles.x - speed_.y), angles.y + speed_.x, 0});
}

} // namespace ruvo
