/*
 * Frames a driven car from behind: each ChaseView call eases yaw and height towards the car, lets
 * ClearSight move the eye off blockers, sets the rig's pose and then eases the jolt and the orbit.
 * The orbit is smoothed after the pose is set, so a finger or stick turn shows one call later,
 * through orbitRotation_. While resetTime runs, ChaseYaw leaves the heading alone; after that it
 * pulls back towards the car's. Collision and OnNOS feed the same state from outside, as a jolt on
 * the pivot and as extra distance.
 */
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Contact.h"
#include "game/vehicle/Kovra_Camera.h"
#include "game/vehicle/Kovra_CarControllerV3.h"

namespace ruvo {
namespace {

constexpr float kOrbitHold = 1.5f;      // seconds that a turned view stays turned
constexpr float kBoostPullBack = 0.65f; // metres
constexpr float kMostRoll = 10;
constexpr float kJoltEase = 5;

} // namespace

void Kovra_Camera::ChaseView() {
    Object& rig = Owner();
    const Vec3 car = playerCar->Position();
    if (rig.Parent()) rig.SetParent(nullptr);
    // The first call after CatchUp snaps into place and clears the eased values, so nothing glides
    // over from the old spot.
    if (!std::exchange(placed_, true)) {
        rig.SetPose(car + kUp * height, Quat::FromEuler(0, playerCar->Euler().y, 0));
        chaseHeight_ = car.y + height;
        rise_ = riseGoal_ = swing_ = swingGoal_ = pulledIn_ = 0;
        followYaw_ = playerCar->Euler().y;
        roof_ = RoofHeight(*playerCar);
    }
    if (carScript->direction != std::exchange(lastDirection_, carScript->direction)) orbitX = orbitY = 0;
    resetTime = Max(0.0f, resetTime - Time::Delta());

    const Vec3 velocity = carScript->LocalVelocity();
    speed_ = 4 * velocity.z;
    // At 20 metres a second speed_ is 80, which gives 55 + 15 * 80 / 150 = 63 degrees, plus 5
    // while index is 0.
    targetFieldOfView = Lerp(minimumFOV, maximumFOV, speed_ / 150) + 5 * std::cos(index);
    // The truncation keeps the roll at zero below 1 metre a second of sideways speed; at 25 it is
    // half of maximumTilt.
    const float tilt = maximumTilt * std::trunc(Clamp(-velocity.x, -1.0f, 1.0f)) * Min(std::abs(velocity.x) / 50, 1.0f);

    // The orbit is kept as part of the yaw for the next frame, so it turns the view for as long as it is held.
    const Quat turn = Quat::FromEuler(0, ChaseYaw(velocity), 0) * (Time::Delta() > 0 ? orbitRotation_ : Quat{});
    followYaw_ = Quat::Facing(turn * kForward).Euler().y;
    Vec3 position = car - turn * kForward * distance;
    position.y = chaseHeight_ = Lerp(chaseHeight_, car.y + height, heightDamping * Time::Delta());
    position = ClearSight(position);
    const Quat aim = Quat::Facing(car + kUp * lookAtOffset - position);
    rig.SetPose(position, aim * Quat::FromEuler(0, 0, Clamp(tilt, -kMostRoll, kMostRoll)));

    EaseJolt();
    // With no finger down FingerOrbit zeroes the orbit, which would wipe what Input_RotCamera set
    // from the stick.
    if (!carScript->IsJoystick()) FingerOrbit();
    SmoothOrbit();
}

float Kovra_Camera::ChaseYaw(Vec3 velocity) {
    // Not the rig's own heading, which a swing round a blocker turns.
    const float yaw = followYaw_;
    if (resetTime > 0) return yaw;
    orbitX = orbitY = 0;
    const float wanted = playerCar->Euler().y + (speed_ < -10 ? 180 : 0);
    // The pull grows with speed up to its full rate at about 13.3 metres a second, and a car at
    // rest does not turn the view.
    const float rotationDamping = 3 * Min(3 * Length(velocity) / 40, 1.0f);
    return LerpAngle(yaw, wanted, rotationDamping * Time::Delta());
}

void Kovra_Camera::OnNOS(bool boosting) {
    nosDistance_ = Clamp(nosDistance_ + Time::Delta() * (boosting ? 1 : -0.5f), 0.0f, kBoostPullBack);
    distance = Lerp(distance, orginalDistance_ + nosDistance_, 10 * Time::Delta());
}

void Kovra_Camera::Collision(const Contact& contact) {
    if (cameraMode != CameraMode::TPS || !ActiveAndEnabled() || contact.points.empty()) return;
    const Vec3 normal = contact.points.front().normal;
    // A contact whose normal lies along the rig's up axis scales the blow to nothing, so a flat
    // landing gives no jolt.
    const Vec3 blow = contact.relativeVelocity * (1 - std::abs(Dot(Owner().Up(), normal)));
    if (std::abs(Dot(normal, blow)) < 5) return;
    const Vec3 local = Owner().InverseTransformDirection(blow) / 65;
    collisionPos_ -= local * 1.8f;
    collisionRot_ = Quat::FromEuler(Vec3{local.z, local.y, local.x} * -5);
    index = Min(Length(contact.relativeVelocity) / 5, 3.0f);
}

void Kovra_Camera::EaseJolt() {
    const float ease = kJoltEase * Time::Delta();
    collisionPos_ = Lerp(collisionPos_, {}, ease);
    collisionRot_ = Lerp(collisionRot_, {}, ease);
    // The pivot chases a target that itself fades to rest, so a jolt swells and then dies away
    // instead of snapping.
    pivot->SetLocalPose(Lerp(pivot->LocalPosition(), collisionPos_, ease),
                        Lerp(pivot->LocalRotation(), collisionRot_, ease));
}

void Kovra_Camera::Input_RotCamera(float x) {
    if (Time::Scale() <= 0) return;
    orbitX = 4 * x;
    if (std::abs(x) > 0.1f) resetTime = kOrbitHold;
}

void Kovra_Camera::FingerOrbit() {
    const std::vector<Pointer>& fingers = Input::Get().Pointers();
    if (fingers.size() > 2) return;
    if (fingers.empty() || fingers.back().ended) {
        orbitX = orbitY = 0;
        return;
    }
    const Pointer& finger = fingers.back();
    if (finger.delta != Vec2{} && !finger.onInterface) {
        orbitX += finger.delta.x * Time::Delta();
        orbitY += finger.delta.y * Time::Delta();
        resetTime = kOrbitHold;
    }
    if (fingers.size() == 1) orbitY = 0;
}

void Kovra_Camera::SmoothOrbit() {
    orbitRotation_ = Lerp(orbitRotation_, Quat::FromEuler(orbitY, orbitX, 0), orbitSmooth * Time::Delta());
    const bool changed = orbitX != oldOrbitX_ || orbitY != oldOrbitY_;
    oldOrbitX_ = orbitX;
    oldOrbitY_ = orbitY;
    orbitResetTimer_ = changed ? 2 : orbitResetTimer_ - Time::Delta();
    // An orbit left unchanged for two seconds is dropped once the car does at least 6.25 metres a
    // second forward.
    if (orbitResetTimer_ <= 0 && speed_ >= 25) orbitX = orbitY = 0;
}

} // namespace ruvo
