#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace ruvo {

/// Plays clips, flat or from its object's place. It keeps its playing state and position without a sound device.
/// Switching it or its object off stops it.
class AudioSource : public Component {
public:
    static constexpr float kHighestPitch = 3;

    ClipPtr clip;
    float volume = 1; ///< heard within 0..1
    float gain = 1;   ///< its channel's level in the mix, on top of `volume`
    float pitch = 1;  ///< heard within 0..3
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    bool spatial = false;        ///< comes from the object, and takes the reverb
    float minDistance = 1;       ///< metres; full volume within
    float maxDistance = 500;     ///< metres; it dies away quickly beyond
    float highPassHz = 0;        ///< thins out what lies below; 0 is off
    float highPassResonance = 1; ///< 1..10; more makes the filter sharper

    /// Starts `clip` from its beginning, or goes on after `Pause`.
    void Play();
    void Pause();
    /// Also ends the one-shots.
    void Stop();
    /// Plays over whatever is sounding, once, at the source's volume times `scale`.
    void PlayOneShot(ClipPtr shot, float scale = 1);
    /// The clip or any one-shot is sounding.
    bool IsPlaying() const;
    /// Seconds into `clip`.
    float Position() const;
    void Seek(float seconds);

    /// One clip in progress.
    struct Playback {
        std::uint64_t id = 0; ///< changes when it starts anew or jumps
        ClipPtr clip;
        double position = 0; ///< seconds
        float scale = 1;
        bool oneShot = false;
        bool paused = false;
    };
    const std::vector<Playback>& Playbacks() const { return playbacks_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Mixer;

    Playback* Main();
    bool CanSound() const;
    void Advance(float seconds);

    std::vector<Playback> playbacks_;
    float startAt_ = 0; ///< where the next `Play` begins after a `Seek` at rest
};

/// The ears: put one on each camera. The one enabled last hears.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

/// While one is enabled, sounds in the world echo as in a tunnel.
class ReverbZone : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

/// Sets the volume of everything heard, 0..1, apart from the sources' own.
void SetListenerVolume(float volume);

} // namespace ruvo
