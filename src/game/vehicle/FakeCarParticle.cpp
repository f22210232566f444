/*
 * Turns a group of particle systems on or off together, taking the first one's state for the whole
 * group so that repeated calls restart nothing.
 */
#include "game/vehicle/FakeCarParticle.h"

#include "engine/render/ParticleSystem.h"

namespace ruvo {

void FakeCarParticle::Switch(const Systems& systems, bool on) {
    if (systems.empty() || systems.front()->IsPlaying() == on) return;
    for (ParticleSystem* system : systems) on ? system->Play() : system->Stop();
}

void FakeCarParticle::Spark(Vec3 point) {
    if (!spark) return;
    spark->Owner().SetPosition(point);
    spark->Play();
}

} // namespace ruvo
