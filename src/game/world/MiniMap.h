#pragma once

#include "engine/core/Manager.h"
#include "engine/core/Object.h"

namespace ruvo {

class Camera;

/// The camera that looks down on the player's car and turns with it. It sees only the map and its icons.
class MiniMap : public Manager<MiniMap> {
public:
    /// Metres: the camera hangs just above the icons, so that their distance from it is their distance on the map.
    static constexpr float kCameraHeight = 501;
    static constexpr float kIconHeight = 500;

    Ref<Object> cameraTransform;
    Ref<Camera> cam;
    Ref<Object> target;
    float angle = 90; ///< pitch
    Vec3 posOffset;

    void Initialize(Object* t) { target = t; }
    void SetCamerasize(int size);

    void OnFrame() override;
};

} // namespace ruvo
