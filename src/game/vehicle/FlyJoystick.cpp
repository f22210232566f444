#include "game/vehicle/FlyJoystick.h"

#include "engine/core/Time.h"
#include "game/vehicle/Kovra_Settings.h"

namespace ruvo {

void FlyJoystick::Drag(Vec2 offset) {
    dragged_ = true;
    offset_ = Length(offset) > kReach ? Normalized(offset) * kReach : offset;
}

void FlyJoystick::OnFrame() {
    constexpr float kSpeed = 6 * kReach; // in a second
    if (dragged_) return;
    // Only the arrows climb and sink, which leaves the other pedal keys for level flight.
    const Input& input = Input::Get();
    const float turn = Kovra_Settings::Instance().horizontalInput.Read() + input.Axis(PadAxis::LeftX);
    const float climb = static_cast<float>(input.Held(Key::Up) - input.Held(Key::Down)) + input.Axis(PadAxis::LeftY);
    const auto ease = [](float value, float push) {
        return MoveTowards(value, Clamp(push, -1.0f, 1.0f) * kReach, kSpeed * Time::Delta());
    };
    offset_ = {ease(offset_.x, turn), ease(offset_.y, climb)};
}

void FlyJoystick::OnDisable() {
    dragged_ = false;
    offset_ = {};
}

} // namespace ruvo
