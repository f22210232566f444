/*
 * Advances the registered sources by real time as a frame begins and shows any speakers the result
 * once it is done.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/Speakers.h"
#include "engine/core/Time.h"

namespace ruvo {

std::uint64_t Mixer::NextPlaybackId() {
    static std::uint64_t last = 0;
    return ++last;
}

void Mixer::BeginFrame() {
    for (AudioSource* source : sources) source->Advance(Time::RealDelta());
}

void Mixer::FrameDone() {
    if (speakers) speakers->Follow(*this);
}

} // namespace ruvo
