/*
 * Turns functions that fill a `Wave` with floats into clips. They may write at any loudness, as
 * `Quantise` scales the finished mix. `OneShot` fades its tail, while `Loop` blends an excess into
 * its start. Oscillators and filters carry state from one sample to the next, so each voice needs
 * its own.
 */
#include "art/sound/Synth.h"

namespace ruvo::art::synth {

float Oscillator::Saw(float hz) {
    const float phase = Advance(hz), step = hz * kTick;
    // Smooths the jump over one step on either side. At phase 0, `after` is 1 and `before` is 0,
    // which gives 0, halfway between the 1 before the jump and the -1 after it.
    const float after = Max(1 - phase / step, 0.0f), before = Max(1 - (1 - phase) / step, 0.0f);
    return 2 * phase - 1 + after * after - before * before;
}

// Two integrators in a loop, solved so that it stays stable at every frequency.
float Filter::LowPass(float in, float hz, float resonance) {
    // The tangent is worked out again only when the frequency changes. The upper clamp keeps it
    // clear of its pole at half the sample rate.
    if (hz != hz_) gain_ = std::tan(kPi * Clamp((hz_ = hz) * kTick, 0.0001f, 0.45f));
    band_ = (bandState_ + gain_ * (in - lowState_)) / (1 + gain_ * (gain_ + 1 / resonance));
    low_ = lowState_ + gain_ * band_;
    bandState_ = 2 * band_ - bandState_;
    lowState_ = 2 * low_ - lowState_;
    return low_;
}

float Filter::BandPass(float in, float hz, float resonance) {
    LowPass(in, hz, resonance);
    return band_ / resonance;
}

void Mix(Wave& into, const Wave& part, float at, float gain, bool loops) {
    std::size_t to = Frames(at);
    for (const float sample : part) {
        if (to >= into.size()) {
            if (!loops) return;
            to %= into.size();
        }
        into[to++] += sample * gain;
    }
}

Wave Faded(Wave wave) {
    const int frames = Min(Frames(0.02f), static_cast<int>(wave.size()));
    for (int i = 0; i < frames; ++i) wave[wave.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(frames);
    return wave;
}

void Echo(Wave& wave, float delay, float feedback, bool loops) {
    constexpr int kRepeats = 3;
    // Repeats are taken from a copy, or a later pass would echo the earlier ones too. A feedback
    // of 0.5 gives gains of 0.5, 0.25 and 0.125.
    const Wave dry = wave;
    for (int i = 1; i <= kRepeats; ++i) Mix(wave, dry, delay * i, std::pow(feedback, static_cast<float>(i)), loops);
}

AudioClip::Samples Quantise(const std::vector<const Wave*>& channels, float peak) {
    // One maximum for all channels keeps their balance, and its floor avoids a division by zero in
    // silence.
    float loudest = 1e-6f;
    for (const Wave* channel : channels) {
        for (const float sample : *channel) loudest = Max(loudest, std::abs(sample));
    }
    AudioClip::Samples samples;
    samples.reserve(channels.size() * channels.front()->size());
    for (std::size_t i = 0; i < channels.front()->size(); ++i) {
        for (const Wave* channel : channels) {
            samples.push_back(static_cast<std::int16_t>((*channel)[i] / loudest * peak * INT16_MAX));
        }
    }
    return samples;
}

ClipPtr OneShot(std::string name, float seconds, float peak, std::function<Wave(float)> make) {
    return std::make_shared<AudioClip>(std::move(name), AudioClip::Layout{1, kRate, Frames(seconds)}, [=] {
        const Wave wave = Faded(make(seconds));
        return Quantise({&wave}, peak);
    });
}

ClipPtr Loop(std::string name, float seconds, float peak, std::function<Wave(float)> make) {
    constexpr float kOverlap = 0.1f;
    return std::make_shared<AudioClip>(std::move(name), AudioClip::Layout{1, kRate, Frames(seconds)}, [=] {
        Wave wave = make(seconds + kOverlap);
        const std::size_t length = Frames(seconds), overlap = wave.size() - length;
        for (std::size_t i = 0; i < overlap; ++i) {
            // At `i` = 0 this is the sample that would have followed the last one kept, so the
            // seam runs on.
            wave[i] = Lerp(wave[length + i], wave[i], static_cast<float>(i) / static_cast<float>(overlap));
        }
        wave.resize(length);
        return Quantise({&wave}, peak);
    });
}

} // namespace ruvo::art::synth
