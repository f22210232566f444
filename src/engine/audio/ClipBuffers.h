#pragma once

#include <future>
#include <map>

#include "engine/audio/AudioClip.h"

namespace ruvo {

/// The device's copies of clips. A long clip is made on another thread, so that starting the music drops no frame.
class ClipBuffers {
public:
    explicit ClipBuffers(bool inBackground) : inBackground_(inBackground) {}
    ~ClipBuffers();

    /// 0 while the samples are still being made.
    unsigned Find(const ClipPtr& clip);
    /// Frees the buffers of clips that nothing else holds any more.
    void DropUnused();

private:
    struct Entry {
        std::future<AudioClip::Samples> making;
        unsigned buffer = 0;

        bool Busy() const;
    };

    std::map<ClipPtr, Entry> entries_;
    bool inBackground_;
};

} // namespace ruvo
