/*
 * Keeps the list of sounds a source is playing: at most one main playback, which can be paused,
 * sought and looped, plus any number of one-shots. Advance moves them along and drops the finished
 * ones. Enabling registers the source with the Mixer by raw pointer, and disabling removes it and
 * stops everything.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Object.h"

namespace ruvo {

AudioSource::Playback* AudioSource::Main() {
    for (Playback& playback : playbacks_) {
        if (!playback.oneShot) return &playback;
    }
    return nullptr;
}

// Resumes only a paused main playback of the same clip; otherwise the main one is replaced and
// starts at the pending seek, which is used up even if nothing can sound.
void AudioSource::Play() {
    if (Playback* main = Main(); main && main->paused && main->clip == clip) {
        main->paused = false;
        return;
    }
    std::erase_if(playbacks_, [](const Playback& playback) { return !playback.oneShot; });
    const float start = std::exchange(startAt_, 0.0f);
    if (clip && CanSound()) playbacks_.push_back({.id = Mixer::NextPlaybackId(), .clip = clip, .position = start});
}

void AudioSource::Pause() {
    if (Playback* main = Main()) main->paused = true;
}

void AudioSource::Stop() {
    playbacks_.clear();
    startAt_ = 0;
}

void AudioSource::PlayOneShot(ClipPtr shot, float scale) {
    if (!shot || !CanSound()) return;
    playbacks_.push_back({.id = Mixer::NextPlaybackId(), .clip = std::move(shot), .scale = scale, .oneShot = true});
}

bool AudioSource::IsPlaying() const {
    for (const Playback& playback : playbacks_) {
        if (!playback.paused) return true;
    }
    return false;
}

// Without a main playback this is the start that the next Play will use.
float AudioSource::Position() const {
    for (const Playback& playback : playbacks_) {
        if (!playback.oneShot) return static_cast<float>(playback.position);
    }
    return startAt_;
}

void AudioSource::Seek(float seconds) {
    if (Playback* main = Main()) {
        main->id = Mixer::NextPlaybackId();
        main->position = Clamp(seconds, 0.0f, main->clip->Length());
    } else {
        // Has no upper limit yet, since no playback fixes the clip's length.
        startAt_ = Max(seconds, 0.0f);
    }
}

// Not `ActiveAndEnabled`: a neighbour may play it while being created, just before the source itself is enabled.
bool AudioSource::CanSound() const { return Enabled() && Owner().ActiveInTree(); }

void AudioSource::Advance(float seconds) {
    for (Playback& playback : playbacks_) {
        if (playback.paused) continue;
        playback.position += seconds * Clamp(pitch, 0.0f, kHighestPitch);
        const double length = playback.clip->Length();
        // Keeps the overshoot: 10.2 s into a 10 s clip becomes 0.2. A zero length is left out
        // because fmod would give NaN, which the removal below could never match.
        if (loop && !playback.oneShot && length > 0) playback.position = std::fmod(playback.position, length);
    }
    std::erase_if(playbacks_, [](const Playback& playback) { return playback.position >= playback.clip->Length(); });
}

void AudioSource::OnEnable() {
    Service<Mixer>().sources.push_back(this);
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    std::erase(Service<Mixer>().sources, this);
    Stop();
}

void AudioListener::OnEnable() { Service<Mixer>().listeners.push_back(this); }
void AudioListener::OnDisable() { std::erase(Service<Mixer>().listeners, this); }

// A count rather than a list, so each enable must be matched by one disable.
void ReverbZone::OnEnable() { ++Service<Mixer>().reverbZones; }
void ReverbZone::OnDisable() { --Service<Mixer>().reverbZones; }

void SetListenerVolume(float volume) { Service<Mixer>().volume = Clamp01(volume); }

} // namespace ruvo
