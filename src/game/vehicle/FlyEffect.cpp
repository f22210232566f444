/*
 * Shows or hides the kit and starts or stops its jets in one call.
 */
#include "game/vehicle/FlyEffect.h"

#include "engine/render/ParticleSystem.h"

namespace ruvo {

void FlyEffect::Do(bool on) {
    SetShown(kit, on);
    for (ParticleSystem* system : particle) on ? system->Play() : system->Stop();
}

} // namespace ruvo
