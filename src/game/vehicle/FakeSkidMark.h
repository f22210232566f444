#pragma once

#include "engine/core/Template.h"
#include "engine/physics/WheelCollider.h"

namespace ruvo {

/// Lets a scene note which skid mark belongs to a wheel. It lays none: `Kovra_WheelCollider` does.
class FakeSkidMark final : public Component {
public:
    bool isOn = false;
    Ref<WheelCollider> wheelCollider;
    Template skidMark;
};

} // namespace ruvo
