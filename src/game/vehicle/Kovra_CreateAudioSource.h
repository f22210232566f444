#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

/// Makes the sound sources of a car, all under its child "All Audio Sources".
namespace ruvo::Kovra_CreateAudioSource {

/// Metres within which a sound is at its loudest, and beyond which it dies away.
struct Reach {
    float near, far;
};

enum class Use {
    LoopAlways,
    LoopOnCue,
    OnceOnCue,
    PlayOnceAndGo, ///< its object removes itself afterwards
};

AudioSource& NewAudioSource(Object& owner, std::string name, Reach reach, float volume, ClipPtr clip, Use use);
/// Does nothing without a source.
void NewHighPassFilter(AudioSource* source, float cutOffHz, int resonance);

} // namespace ruvo::Kovra_CreateAudioSource
