/*
 * Chooses the camera that draws the window, by the highest turn among those without a target, and
 * turns world points into picture positions.
 */
#include "engine/render/Camera.h"

#include "engine/core/Screen.h"
#include "engine/render/Texture.h"

namespace ruvo {

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : All()) {
        if (!camera->target && (!main || camera->turn_ > main->turn_)) main = camera;
    }
    return main;
}

void Camera::OnEnable() {
    const Camera* main = Main();
    // One above the present main camera, so that Main() prefers this one; the first gets 0.
    turn_ = main ? main->turn_ + 1 : 0;
    Listed::OnEnable();
}

float Camera::Aspect() const {
    if (target) return static_cast<float>(target->Width()) / static_cast<float>(target->Height());
    return Screen::Get().Aspect() * viewport.width / viewport.height;
}

Mat4 Camera::ViewMatrix() const { return Mat4::Compose(Owner().Position(), Owner().Rotation()).AffineInverse(); }

Vec2 Camera::HalfExtent(float depth) const {
    const float height = orthographic ? orthographicSize : depth * std::tan(fieldOfView * kDegToRad / 2);
    return {height * Aspect(), height};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = Owner().InverseTransformDirection(point - Owner().Position());
    // Depth 0 would divide by zero in perspective, so nearClip stands in. At 90 degrees and aspect
    // 1, local (5, 0, 10) gives x = 0.75.
    const Vec2 half = HalfExtent(local.z == 0 ? nearClip : local.z);
    return {(local.x / half.x + lensShift.x + 1) / 2, (local.y / half.y + lensShift.y + 1) / 2, local.z};
}

} // namespace ruvo
