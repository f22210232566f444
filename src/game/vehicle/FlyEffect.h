#pragma once

#include "engine/core/Object.h"

namespace ruvo {

class ParticleSystem;

/// The jets under a flying car.
class FlyEffect final : public Component {
public:
    std::vector<Ref<ParticleSystem>> particle;

    void Do(bool on);
};

} // namespace ruvo
