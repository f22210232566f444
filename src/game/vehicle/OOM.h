#pragma once

#include "game/Layers.h"

namespace ruvo {

/// Out of map: on the trigger under the world, which brings fallen cars back.
class OOM final : public Component {
public:
    LayerMask groundLayer = Layers::kGroundMask;
    Ref<Object> pos; ///< where a car goes when there is no ground above it

    void OnTriggerEnter(Collider& other) override;
};

} // namespace ruvo
