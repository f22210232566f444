#pragma once

#include "engine/core/Object.h"

namespace ruvo {

class ParticleSystem;

/// The switches of a car's nitro flames, back-fire, tyre smoke and sparks.
class FakeCarParticle final : public Component {
public:
    using Systems = std::vector<Ref<ParticleSystem>>;

    Systems nitrogen, blow, drift;
    Ref<ParticleSystem> spark;

    void Nitro(bool on) { Switch(nitrogen, on); }
    void Blow(bool on) { Switch(blow, on); }
    void Drift(bool on) { Switch(drift, on); }
    void Spark(Vec3 point);

private:
    static void Switch(const Systems& systems, bool on);
};

} // namespace ruvo
