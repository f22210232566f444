#pragma once

#include "game/vehicle/Kovra_WheelCollider.h"

namespace ruvo {

/// Makes a brake caliper steer and bounce with its wheel without spinning. Computer-driven cars go without.
class CaliperRotation final : public Component {
public:
    Ref<Kovra_WheelCollider> wheelCollider;
    float offset = 0.16f; ///< metres above the hub

    void OnStart() override;
    void OnAfterFrame() override;

private:
    Ref<Object> newPivot_;
};

} // namespace ruvo
