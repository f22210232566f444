/*
 * Turns a target point and a speed into the state of the driving keys, one frame per call. `Head`
 * derives a steering wish from the car's heading, lets `Unstick` take over when the car has stood
 * too long, and otherwise picks gas, brake and nitro. Both ways end in `Press`, which sets all six
 * keys, so a key held in one frame is released in the next unless it is wished for again. The
 * stuck and backing timers live on between calls.
 */
#include "play/KeyDriver.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/Kovra_CarControllerV3.h"

namespace ruvo::play {

namespace {

float ForwardSpeed(const Kovra_CarControllerV3& car) { return Dot(car.RB()->Velocity(), car.Owner().Forward()); }

} // namespace

void KeyDriver::Press(const Wish& wish, float presentSteer) {
    // The keys know only full lock, so they are tapped to keep the steering near the wish.
    constexpr float kDeadZone = 0.03f;
    Input& input = Input::Get();
    // With a wish of 0.5, Right stays down until the car's steering passes 0.5, then comes up
    // until it falls back.
    input.SetKey(Key::Right, wish.steer > kDeadZone && presentSteer <= wish.steer);
    input.SetKey(Key::Left, wish.steer < -kDeadZone && presentSteer >= wish.steer);
    input.SetKey(Key::Up, wish.gas);
    input.SetKey(Key::Down, wish.brake);
    input.SetKey(Key::Space, wish.handbrake);
    input.SetKey(Key::LeftShift, wish.nitro);
}

void KeyDriver::LetGo() {
    stuckSeconds_ = backingSeconds_ = 0;
    // The destructor comes here too, possibly after the input service has gone, hence the check.
    if (FindService<Input>()) Press({}, 0);
}

void KeyDriver::Halt(const Kovra_CarControllerV3& car) {
    stuckSeconds_ = backingSeconds_ = 0;
    // The brake key also drives backwards, as `Unstick` relies on, so at 2 m/s and below the
    // handbrake holds the car instead.
    const bool rolling = ForwardSpeed(car) > 2;
    Press({.brake = rolling, .handbrake = !rolling}, car.steerInput);
}

void KeyDriver::BackOff(float seconds, float steer) {
    backingSeconds_ = seconds;
    backingSteer_ = steer;
    stuckSeconds_ = 0;
}

bool KeyDriver::Unstick(const Kovra_CarControllerV3& car, float steer) {
    constexpr float kStanding = 0.7f; // metres a second
    constexpr float kPatience = 1.5f, kBacking = 1.8f;
    if (backingSeconds_ <= 0) {
        stuckSeconds_ = Length(car.RB()->Velocity()) < kStanding ? stuckSeconds_ + Time::Delta() : 0;
        if (stuckSeconds_ < kPatience) return false;
        // Opposite lock while reversing swings the nose towards the aim.
        BackOff(kBacking, -Sign1(steer));
    }
    backingSeconds_ -= Time::Delta();
    Press({.steer = backingSteer_, .brake = true}, car.steerInput);
    return true;
}

void KeyDriver::Head(const Kovra_CarControllerV3& car, Vec3 aim, float speed) {
    constexpr float kFullLockAngle = 22; // degrees off the nose
    constexpr float kSharpAngle = 50, kTurningSpeed = 7;
    constexpr float kYawDamping = 0.12f; // seconds
    const Vec3 local = car.Owner().InverseTransformDirection(Flat(aim - car.Owner().Position()));
    const float angle = std::atan2(local.x, local.z) * kRadToDeg;
    const float turning = car.RB()->AngularVelocity().y * kRadToDeg;
    // Damping eases the lock as the car already turns: 11 degrees off gives 0.5, but only about
    // 0.23 while turning there at 50 degrees a second.
    const float steer = Clamp((angle - kYawDamping * turning) / kFullLockAngle, -1.0f, 1.0f);
    if (Unstick(car, steer)) return;

    if (std::abs(angle) > kSharpAngle) speed = Min(speed, kTurningSpeed);
    const float surplus = ForwardSpeed(car) - speed;
    Wish wish{.steer = steer};
    // Between 0 and 1 m/s too fast, the car coasts, so gas and brake don't alternate.
    wish.gas = surplus < 0;
    wish.brake = surplus > 1;
    wish.nitro = !savesNitro && surplus < -8 && std::abs(angle) < 6;
    Press(wish, car.steerInput);
}

} // namespace ruvo::play
