#pragma once

#include "engine/core/Object.h"

namespace ruvo {

class AudioSource;
class ParticleSystem;

/// The wreck of a traffic car: a rigid body that blows up and is cleared away a little later.
class TrafficCar_Crashed : public Component {
public:
    float radius = 5;  ///< metres
    float power = 500; ///< newtons at the centre, for one step
    Ref<ParticleSystem> particle;
    Ref<AudioSource> ac;
    LayerMask mask = 0;

    void Do();

    void OnEnable() override;
};

} // namespace ruvo
