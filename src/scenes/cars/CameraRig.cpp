/*
 * Builds the camera rig while it is inactive and switches it on last, so that its parts first run
 * with the pivot, camera and reverb zone in place. The fixed camera is an object of its own,
 * outside the rig.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/vehicle/Kovra_Camera.h"
#include "game/vehicle/Kovra_FixedCamera.h"
#include "scenes/cars/DrivingRig.h"

namespace ruvo::scenes {

Kovra_Camera& BuildCameraRig() {
    Object& object = Object::Make("CameraRig", nullptr, false);
    auto& rig = object.Add<Kovra_Camera>();
    rig.lookAtOffset = 1.25f;
    rig.shakeDuration = 1.2f;
    rig.shakeAmount = 0.02f;
    rig.pivot = object.AddChild("Pivot");
    rig.fixedCam = Object::Make("FixedCamera").Add<Kovra_FixedCamera>();

    Object& eye = rig.pivot->AddChild("MainCamera");
    rig.cam = eye.Add<Camera>();
    eye.Add<AudioListener>();
    rig.ARV = eye.Add<ReverbZone>();
    rig.Sound_ARV(false);
    object.SetActive(true);
    return rig;
}

} // namespace ruvo::scenes
