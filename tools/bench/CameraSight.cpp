#include "bench/CameraSight.h"

#include <cstdio>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/Layers.h"
#include "game/gameplay/SpawnCar.h"
#include "game/vehicle/Kovra_Camera.h"

namespace ruvo::bench {

void CameraSight::Sample() {
    SpawnCar* spawner = SpawnCar::ins();
    if (!spawner || !spawner->cam || !spawner->cam->cam || !IsShown(spawner->currentCar)) return;
    const Kovra_Camera& rig = *spawner->cam;
    if (rig.cameraMode != Kovra_Camera::CameraMode::TPS || !rig.ActiveAndEnabled() || !rig.cam->Owner().ActiveInTree())
        return;
    Object& car = *spawner->currentCar;
    if (car_ != &car) {
        car_ = car;
        roof_ = Kovra_Camera::RoofHeight(car);
    }
    // A ray passes through a collider that it starts in, so it goes out from the car: a camera inside a wall is seen.
    const Vec3 roof = car.TransformPoint(kUp * roof_);
    ++frames_;
    const Vec3 eye = rig.cam->Owner().Position();
    if (Physics::Linecast(roof, eye, Layers::kSightMask, &car)) ++blocked_;
    const Vec3 behind = eye - car.Position();
    if (Length(Vec3{behind.x, 0, behind.z}) < rig.distance - 1) ++close_;
}

void CameraSight::Report() const {
    std::printf("camera_blocked %.6g %%\n", Blocked() * 100);
    std::printf("camera_close %.6g %%\n", Close() * 100);
}

} // namespace ruvo::bench
