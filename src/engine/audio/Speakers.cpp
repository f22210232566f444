/*
 * Plays the mixer's state through OpenAL. `Follow` runs over the sources, gives audible playbacks
 * a voice under their id and refreshes its gain, place, filter and pitch. Voices not asked for in
 * that pass are then ended, which is how stopping, pausing, muting and seeking take effect, since
 * a playback that jumps gets a new id. A new voice starts at the playback's own position, so
 * voices can be dropped and taken up again.
 */
#include "engine/audio/Speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <optional>

#include "engine/audio/ClipBuffers.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Object.h"

namespace ruvo {
namespace {

/// Quieter than this, a playback gets no voice.
constexpr float kInaudible = 0.002f;

/// Falls with the distance, and beyond the source's range with its square.
float Attenuation(const AudioSource& source, float distance) {
    // With reaches of 1 and 500, a source at 10 m is heard at 1/10, and one at 1000 m at 1/1000 *
    // 500/1000 = 0.0005.
    const auto beyond = [distance](float reach) { return distance <= reach ? 1 : reach / distance; };
    return beyond(source.minDistance) * beyond(source.maxDistance);
}

} // namespace

class Speakers::Device {
public:
    Device(ALCdevice* device, ALCcontext* context, bool loopback) : device_(device), context_(context) {
        alcMakeContextCurrent(context_);
        // `Attenuation` already fades by distance, so the device must not do it a second time.
        alDistanceModel(AL_NONE);
        // A loopback makes its clips on the calling thread, so a long one is in the mix from its
        // first `Follow`.
        buffers_.emplace(!loopback);
        alGenFilters(1, &highPass_);
        alFilteri(highPass_, AL_FILTER_TYPE, AL_FILTER_HIGHPASS);
        alGenEffects(1, &reverb_);
        alEffecti(reverb_, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
        alEffectf(reverb_, AL_REVERB_DECAY_TIME, 2.4f);
        alEffectf(reverb_, AL_REVERB_GAIN, 0.5f);
        alEffectf(reverb_, AL_REVERB_REFLECTIONS_GAIN, 0.6f);
        alGenAuxiliaryEffectSlots(1, &reverbSlot_);
        alAuxiliaryEffectSloti(reverbSlot_, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(reverb_));
    }

    ~Device() {
        // Sources go before the buffers they play, as OpenAL refuses to delete a buffer in use,
        // and both go before the context.
        ReleaseUnwanted();
        buffers_.reset();
        alDeleteAuxiliaryEffectSlots(1, &reverbSlot_);
        alDeleteEffects(1, &reverb_);
        alDeleteFilters(1, &highPass_);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    static std::unique_ptr<Speakers> Start(ALCdevice* device, const ALCint* attributes, bool loopback) {
        if (!device) return nullptr;
        ALCcontext* context = alcCreateContext(device, attributes);
        if (context)
            return std::unique_ptr<Speakers>(new Speakers(std::make_unique<Device>(device, context, loopback)));
        alcCloseDevice(device);
        return nullptr;
    }

    void Follow(const Mixer& mixer) {
        alListenerf(AL_GAIN, mixer.volume);
        const Object* ears = mixer.listeners.empty() ? nullptr : &mixer.listeners.back()->Owner();
        for (const AudioSource* source : mixer.sources) {
            if (!source->mute && source->IsPlaying()) Follow(*source, ears, mixer.reverbZones > 0);
        }
        ReleaseUnwanted();
        // Comes after the voices are released, because a voice's `ClipPtr` counts as a holder.
        buffers_->DropUnused();
    }

    /// Ends the voices that nothing has asked for since the last call.
    void ReleaseUnwanted() {
        for (auto voice = voices_.begin(); voice != voices_.end();) {
            // Reading the mark also clears it, so a voice must be asked for again in the next pass
            // to survive.
            if (std::exchange(voice->second.wanted, false)) {
                ++voice;
            } else {
                alDeleteSources(1, &voice->second.name);
                voice = voices_.erase(voice);
            }
        }
    }

    void Render(std::vector<float>& mix) {
        alcRenderSamplesSOFT(device_, mix.data(), static_cast<ALCsizei>(mix.size() / 2));
    }

private:
    struct Voice {
        ALuint name = 0;
        ClipPtr clip; ///< keeps its buffer
        bool wanted = false;
    };

    void Follow(const AudioSource& source, const Object* ears, bool echo) {
        // Without a listener a spatial source is played flat, with no loss for distance.
        const bool placed = source.spatial && ears;
        const Vec3 offset =
            placed ? ears->InverseTransformDirection(source.Owner().Position() - ears->Position()) : Vec3{};
        const float gain = Clamp01(source.volume) * source.gain * (placed ? Attenuation(source, Length(offset)) : 1);
        for (const AudioSource::Playback& playback : source.Playbacks()) {
            // Written as a negation so that a NaN gain is skipped too.
            if (playback.paused || !(gain * playback.scale >= kInaudible)) continue;
            const ALuint buffer = buffers_->Find(playback.clip);
            // Still being made; a later pass tries again and starts it at the position reached by
            // then.
            if (buffer == 0) continue;
            const auto [place, isNew] = voices_.try_emplace(playback.id, Voice{.clip = playback.clip});
            // A reference, because a new voice's name is filled in two lines below.
            const ALuint& voice = place->second.name;
            place->second.wanted = true;
            if (isNew) alGenSources(1, &place->second.name);
            alSourcef(voice, AL_GAIN, gain * playback.scale);
            alSourcei(voice, AL_LOOPING, source.loop && !playback.oneShot);
            alSource3f(voice, AL_POSITION, offset.x, offset.y, -offset.z); // the device is right-handed
            Shape(voice, source, echo && source.spatial);
            // A running voice keeps its own time; setting the offset again would make it jump.
            if (!isNew) continue;
            alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
            alSourcef(voice, AL_SEC_OFFSET, static_cast<float>(playback.position));
            alSourcePlay(voice);
        }
    }

    void Shape(ALuint voice, const AudioSource& source, bool echo) const {
        // The device's filter is a shelf at a fixed frequency: a higher or sharper cut-off becomes a deeper shelf.
        constexpr float kShelfHz = 250;
        const bool filtered = source.highPassHz > 0;
        const float cut = source.highPassHz * source.highPassResonance;
        // 250 Hz at resonance 1 leaves 250 / (250 + 250) = 0.5 of the lows, and at resonance 3 it
        // leaves 0.25. One filter object can serve all voices, since OpenAL copies its settings
        // when it is attached.
        if (filtered) alFilterf(highPass_, AL_HIGHPASS_GAINLF, Clamp01(kShelfHz / (kShelfHz + cut)));
        alSourcei(voice, AL_DIRECT_FILTER, filtered ? static_cast<ALint>(highPass_) : AL_FILTER_NULL);
        alSource3i(voice, AL_AUXILIARY_SEND_FILTER, echo ? static_cast<ALint>(reverbSlot_) : AL_EFFECTSLOT_NULL, 0,
                   AL_FILTER_NULL);
        alSourcef(voice, AL_PITCH, Clamp(source.pitch, 0.01f, AudioSource::kHighestPitch));
        alSourcef(voice, AL_SOURCE_RADIUS, source.spatial ? source.minDistance / 2 : 0); // near sounds surround
    }

    ALCdevice* device_;
    ALCcontext* context_;
    ALuint highPass_ = 0, reverb_ = 0, reverbSlot_ = 0;
    std::optional<ClipBuffers> buffers_;
    std::map<std::uint64_t, Voice> voices_;
};

Speakers::Speakers(std::unique_ptr<Device> device) : device_(std::move(device)) {}
Speakers::~Speakers() = default;

std::unique_ptr<Speakers> Speakers::Open() {
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return Device::Start(alcOpenDevice(nullptr), attributes, false);
}

std::unique_ptr<Speakers> Speakers::OpenLoopback() {
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kRate, 0};
    return Device::Start(alcLoopbackOpenDeviceSOFT(nullptr), attributes, true);
}

void Speakers::Follow(const Mixer& mixer) { device_->Follow(mixer); }

// `Follow` leaves every voice unmarked, so this ends them all.
void Speakers::Silence() { device_->ReleaseUnwanted(); }

std::vector<float> Speakers::Listen(float seconds) {
    // Half a second is 22050 frames, hence 44100 floats; a fraction of a frame is cut off.
    std::vector<float> mix(2 * static_cast<std::size_t>(seconds * kRate));
    device_->Render(mix);
    return mix;
}

} // namespace ruvo
