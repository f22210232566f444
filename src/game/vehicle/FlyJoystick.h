#pragma once

#include "engine/core/Object.h"

namespace ruvo {

/// The stick of the flying controls, moved by a finger or by the driving keys.
class FlyJoystick final : public Component {
public:
    /// Full deflection.
    static constexpr float kReach = 250;

    /// How far the knob stands from its rest; right and up are positive.
    Vec2 Offset() const { return offset_; }
    void Drag(Vec2 offset);
    void Release() { dragged_ = false; }

    void OnFrame() override;
    void OnDisable() override;

private:
    Vec2 offset_;
    bool dragged_ = false;
};

} // namespace ruvo
