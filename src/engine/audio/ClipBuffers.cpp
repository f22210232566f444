/*
 * Has a clip's samples made on first request, uploads them to an OpenAL buffer and hands out its
 * name until nothing else holds the clip. Its calls need a current OpenAL context, the destructor
 * too.
 */
#include "engine/audio/ClipBuffers.h"

#include <AL/al.h>

namespace ruvo {

ClipBuffers::~ClipBuffers() {
    for (auto& [clip, entry] : entries_) alDeleteBuffers(1, &entry.buffer);
}

bool ClipBuffers::Entry::Busy() const {
    return making.valid() && making.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

unsigned ClipBuffers::Find(const ClipPtr& clip) {
    constexpr float kLongClip = 1.5f; // seconds
    const auto [place, isNew] = entries_.try_emplace(clip);
    Entry& entry = place->second;
    if (isNew) {
        const auto policy = inBackground_ && clip->Length() > kLongClip ? std::launch::async : std::launch::deferred;
        entry.making = std::async(policy, [made = clip.get()] { return made->MakeSamples(); });
    }
    // Deferred work reports itself as deferred, not as timed out, so `Busy` is false and `get`
    // makes a short clip on the spot.
    if (entry.making.valid() && !entry.Busy()) {
        const AudioClip::Samples samples = entry.making.get();
        alGenBuffers(1, &entry.buffer);
        alBufferData(entry.buffer, clip->Shape().channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->Shape().rate);
    }
    return entry.buffer;
}

void ClipBuffers::DropUnused() {
    std::erase_if(entries_, [](const auto& pair) {
        const auto& [clip, entry] = pair;
        // The map's key is itself one holder. A clip still being made stays, since destroying its
        // future would wait for the thread.
        if (clip.use_count() > 1 || entry.Busy()) return false;
        alDeleteBuffers(1, &entry.buffer);
        return true;
    });
}

} // namespace ruvo
