#pragma once

#include "engine/core/Manager.h"
#include "engine/core/Vec.h"

namespace ruvo {

class MenuCamera;

/// The orbit's pitch, in degrees, kept within -3..55: taken as 0..360, angles from 55 up to 177 stop at 55 and those
/// from 177 to 357 at 357 (that is -3).
float FoldOrbitPitch(float degrees);

/// The orbit of the menu's camera: it turns its own object in free view, and zooms by moving its first child.
class MenuCameraControll : public Manager<MenuCameraControll> {
public:
    float _lerpRate = 0.12f; ///< the share of the orbit's speed that is lost in each frame
    Vec3 offset;             ///< of the pivot

    /// Metres further back than the pose has it.
    void SetDistance(float distance);
    void SetOffset(Vec3 o) { offset = o; }
    /// Speeds the orbit up, in degrees a frame.
    void Rotate(float xMovement, float yMovement) { speed_ += {xMovement, yMovement}; }
    void ResetCamera();

    void OnStart() override;
    void OnFrame() override;

private:
    void Orbit();

    Ref<MenuCamera> menuCam_;
    Ref<Object> pivot_;
    Vec2 speed_;
    float goal_ = 0, eased_ = 0; ///< of the pivot's z
};

} // namespace ruvo
