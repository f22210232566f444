/*
 * Turns pedals and stick into flight. Each frame they are read into plain numbers, and each
 * physics step makes forces of them on the car's body. Active switches the component and the car's
 * own mode together. The thruster works apart from this, lifting a body by the ground it finds
 * under each jet.
 */
#include "game/vehicle/Fly_Controller.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/vehicle/FlyJoystick.h"
#include "game/vehicle/Kovra_CarControllerV3.h"

namespace ruvo {

void Fly_Controller::OnAdded() { car_ = Owner().Get<Kovra_CarControllerV3>(); }

void Fly_Controller::Active(bool on) {
    SetEnabled(on);
    onFly = on;
    on ? car_->CarToFly() : car_->FlyToCar();
}

void Fly_Controller::SetJoystick(FlyJoystick* stick) { joystick = stick; }
void Fly_Controller::Joystick_Active(bool on) { SetShown(joystick.Get(), on); }

void Fly_Controller::OnFrame() {
    if (!onFly || !joystick) return;
    // Gas above a tenth wins; otherwise the brake pushes the car backwards.
    direction_ = car_->gasInput > 0.1f ? car_->gasInput : -car_->brakeInput;
    up_ = joystick->Offset().y / FlyJoystick::kReach;
    rotation_ = joystick->Offset().x / FlyJoystick::kReach;
    handbrake_ = car_->handbrakeInput;
}

bool Fly_Controller::BelowCeiling() const {
    constexpr float kHeadStart = 1; // metres: the car's origin may lie a little under the road
    // The ray is longer by the same metre, so the ceiling still counts from the car's origin: 100
    // gives a ray of 101.
    return Physics::Raycast(Owner().Position() + kUp * kHeadStart, -kUp, upDistance + kHeadStart, mask, &Owner())
        .has_value();
}

void Fly_Controller::OnPhysicsStep() {
    if (!onFly) return;
    Rigidbody& body = *car_->rigid;
    const float perStep = Time::Delta() * body.mass;
    // Sinking is allowed at any height. Climbing needs ground within reach below; without it the
    // vertical speed is taken away at each step.
    if (up_ < 0 || BelowCeiling()) {
        body.AddForce(kUp * (upLerpSpeed * up_ * perStep));
    } else {
        body.SetVelocity(Flat(body.Velocity()));
    }

    // The floor of 1000 lets a standing car move off. At a speed of 100 without boost (1) the
    // thrust is 1500.
    const float thrust = Clamp(car_->speed * 15 * car_->boostInput, 1000.0f, car_->maxspeed * 10);
    body.AddForce(Owner().Forward() * (thrust * direction_), ForceMode::Impulse);
    if (handbrake_ >= 0.1f) body.SetVelocity(Lerp(body.Velocity(), {}, car_->brakeTorque * brakeTorque));
    body.AddTorque(kUp * (rotationRate * rotation_ * perStep));
    // Only the heading survives a step, so neither forces nor bumps can tilt the car.
    Owner().SetEuler({0, Owner().Euler().y, 0});
}

void Fly_Thruster::OnPhysicsStep() {
    auto* body = Owner().Get<Rigidbody>();
    for (const Object* jet : thrusters) {
        if (!body || !jet) continue;
        if (const auto hit = Physics::Raycast(jet->Position(), -jet->Up(), distance, kAllLayers, &Owner())) {
            // Lift fades with the gap: full at the jet, half at half the distance, none at its
            // end. The mass factor makes heavy and light bodies rise alike.
            const float lift = strength * (1 - hit->distance / distance) * Time::Delta() * body->mass;
            body->AddForceAtPosition(Owner().Up() * lift, jet->Position());
        }
    }
}

} // namespace ruvo
