#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Service.h"

namespace ruvo {

class Speakers;

/// Keeps every enabled source's place in its clips, on real time, and hands the lot to the speakers if there are any.
class Mixer final : public System {
public:
    /// They must outlive the run, or be taken away first.
    Speakers* speakers = nullptr;

    std::vector<AudioSource*> sources;
    std::vector<AudioListener*> listeners;
    int reverbZones = 0;
    float volume = 1;

    /// Unique in the process, since the speakers outlive runs.
    static std::uint64_t NextPlaybackId();

    void BeginFrame() override;
    void FrameDone() override;
};

} // namespace ruvo
