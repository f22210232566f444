#pragma once

#include "engine/core/Object.h"

namespace ruvo {

class ParticleSystem;

/// The jets under a flying car.
class FlyEffect final : public Component {
public:
    std::vector<Ref<ParticleSystem>> particle;
    Ref<Object> kit; ///< the wings and pods that they come from

    void Do(bool on);
};

} // namespace ruvo
