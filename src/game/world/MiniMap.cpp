/*
 * Each frame moves the map camera over the target plus its offset, keeps the camera's own height,
 * and copies only the target's yaw, so the map turns with the car but never tilts.
 */
#include "game/world/MiniMap.h"

#include "engine/render/Camera.h"

namespace ruvo {

void MiniMap::SetCamerasize(int size) {
    if (cam) cam->orthographicSize = static_cast<float>(size);
}

void MiniMap::OnFrame() {
    if (!target || !cameraTransform) return;
    const Vec3 position = Flat(target->Position() + posOffset) + kUp * cameraTransform->Position().y;
    cameraTransform->SetPose(position, Quat::FromEuler(angle, target->Euler().y, 0));
}

} // namespace ruvo
