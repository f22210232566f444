/*
 * Keeps a standing camera aimed at the player's car and narrows its view as the car gets farther
 * away. StartTracking arms it and picks the first place. After that OnFrame checks at intervals
 * whether the car is out of range or hidden, and only then has ChangePosition pick a new place.
 * The range test uses the distance measured in the frame before.
 */
#include "game/vehicle/Kovra_FixedCamera.h"

#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/vehicle/Kovra_Camera.h"

namespace ruvo {
namespace {

/// A car's origin is on the road, where a line of sight would graze the ground.
Vec3 Middle(const Object& car) { return car.Position() + kUp * 0.8f; }

struct CameraDraws : RandomStream {};

} // namespace

void Kovra_FixedCamera::StartTracking(Kovra_Camera& camera) {
    rig = camera;
    canTrackNow = true;
    Owner().SetParent(nullptr);
    if (camera.playerCar) ChangePosition(*camera.playerCar);
}

void Kovra_FixedCamera::OnFrame() {
    if (!canTrackNow || !rig || !rig->playerCar) return;
    const Object& car = *rig->playerCar;
    timer_ += Time::Delta();
    if (timer_ >= updateInSeconds) {
        timer_ = 0;
        if (distance >= maxDistance || Physics::Linecast(Middle(car), Owner().Position(), kAllLayers, &car))
            ChangePosition(car);
    }
    distance = Distance(Owner().Position(), Middle(car));
    rig->targetFieldOfView = Lerp(maximumFOV, minimumFOV, distance / maxDistance);
    Owner().LookAt(Middle(car));
}

void Kovra_FixedCamera::ChangePosition(const Object& car) {
    const float angle = Service<CameraDraws>().Float(-15, 15);
    const Vec3 ahead = Quat::FromAxisAngle(car.Up(), angle) * car.Forward();
    // The 0.9 leaves a margin before the range test: on level ground, with maxDistance 50 and an
    // angle of 10, the camera stands 45 m ahead and 5 m up, about 45.3 m away.
    Vec3 place = Middle(car) + kUp * Clamp(angle, 0.0f, 5.0f) + ahead * (0.9f * maxDistance);
    if (const auto hit = Physics::Raycast(Middle(car), ahead, maxDistance, kAllLayers, &car)) {
        place = hit->point + kUp;
        place += Normalized(Middle(car) + kUp * Clamp(angle, 0.0f, 10.0f) - place) * 3;
    }
    Owner().SetPosition(place);
    Owner().LookAt(Middle(car));
}

} // namespace ruvo
