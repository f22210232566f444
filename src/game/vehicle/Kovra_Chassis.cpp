/*
 * Each physics step turns the car's change of velocity into a goal angle, and each frame eases the
 * drawn body towards it, so the lean stays smooth between steps.
 */
#include "game/vehicle/Kovra_Chassis.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace ruvo {

void Kovra_Chassis::OnPhysicsStep() {
    constexpr float kFullLean = 20;              // metres a second squared
    constexpr float kPitch = 0.2f, kRoll = 0.4f; // degrees then, for each unit of the car's setting
    const Vec3 velocity = car_->rigid->Velocity();
    const Vec3 change = velocity - std::exchange(lastVelocity_, velocity);
    // In the car's own axes, as a share of kFullLean: 10 metres a second squared sideways gives
    // 0.5, a roll of 0.2 degrees at a setting of 1.
    const Vec3 pull = ClampLength(car_->Owner().InverseTransformDirection(change) / (Time::kStep * kFullLean), 1);
    goal_ = {};
    // In the air the goal stays level. lastVelocity_ is still renewed there, so landing is
    // measured against the last step and not the take-off.
    if (car_->isGrounded) {
        goal_ = {-pull.z * kPitch * car_->chassisVerticalLean, 0, pull.x * kRoll * car_->chassisHorizontalLean};
    }
}

void Kovra_Chassis::OnFrame() {
    constexpr float kEase = 6, kSettled = 1e-3f;
    if (Distance(lean_, goal_) < kSettled) return;
    lean_ = Lerp(lean_, goal_, kEase * Time::Delta());
    Owner().SetLocalEuler(lean_);
}

} // namespace ruvo
