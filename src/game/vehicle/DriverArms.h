#pragma once

#include "engine/core/Object.h"

namespace ruvo {

/// On the driver figure: bends its arms so that the hands stay on their targets.
class DriverArms final : public Component {
public:
    /// Both bones are children of the figure and run along their own +z; the upper one stands at the shoulder.
    struct Arm {
        Ref<Object> upper, fore;
        Ref<Object> target;
    };

    Arm right, left;
    float boneLength = 0.3f; ///< of either bone, metres

    void OnAfterFrame() override;

private:
    void Reach(const Arm& arm) const;
};

} // namespace ruvo
