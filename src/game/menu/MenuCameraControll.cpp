#include "game/menu/MenuCameraControll.h"

#include "engine/core/Time.h"
#include "game/menu/MenuCamera.h"

namespace ruvo {
namespace {

constexpr float kZoomRate = 10; // per second
constexpr float kLowestPitch = -3, kHighestPitch = 55;

} // namespace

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
    speed_ *= 1 - Clamp01(_lerpRate);
    const Vec3 angles = Owner().Euler();
    const float pitch = Clamp(DeltaAngle(0, angles.x) - speed_.y, kLowestPitch, kHighestPitch);
    Owner().SetEuler({pitch, angles.y + speed_.x, 0});
}

} // namespace ruvo
