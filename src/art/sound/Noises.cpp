/*
 * Makes each sound as a wave of samples, from noise, sines or saws whose pitch, filter and
 * loudness change with time. Every call sets up its own oscillators, filters and random streams,
 * so no state passes from one sound to the next. The results are building blocks that callers mix
 * into longer waves.
 */
#include "art/sound/Noises.h"

namespace ruvo::art::synth {
namespace {

/// A decay of this share of its length leaves a sound nearly silent at its end.
constexpr float kDiesAway = 0.2f;

} // namespace

Wave Whoosh(float seconds, float fromHz, float toHz, float attack, int seed) {
    Noise noise(seed);
    Filter band;
    return Faded(Render(seconds, [&](float t) {
        // Sweeps by equal ratios, not equal steps: from 400 to 2600 Hz the midpoint is about 1020.
        // Both frequencies must be above zero.
        const float hz = fromHz * std::pow(toHz / fromHz, t / seconds);
        return 2 * band.BandPass(noise(), hz, 1.4f) * Strike(t, attack, Max(attack, seconds * kDiesAway));
    }));
}

Wave Thump(float seconds, float hz) {
    Oscillator body;
    return Faded(Render(seconds, [&](float t) {
        // The pitch starts at 3.5 times `hz` and drops within a few hundredths of a second: 50 Hz
        // begins at 175.
        return body.Sine(hz * (1 + 2.5f * std::exp(-t / 0.022f))) * Strike(t, 0.001f, seconds * kDiesAway);
    }));
}

Wave Clank(float seconds, float hz, int seed) {
    constexpr int kPartials = 6;
    RandomStream random(seed);
    Wave wave(Frames(seconds));
    // Each partial lies 1.25 to 1.6 times above the last, an uneven ratio that keeps them from
    // forming a harmonic tone.
    for (int i = 0; i < kPartials; ++i, hz *= random.Float(1.25f, 1.6f)) {
        const float decay = seconds * kDiesAway * random.Float(0.4f, 1);
        Mix(wave, Render(seconds, [&](float t) { return Sine(hz * t) * Strike(t, 0.0005f, decay); }), 0,
            0.6f / (2 + i));
    }
    return Faded(std::move(wave));
}

Wave Chime(float seconds, float note) {
    const float hz = NoteHz(note), decay = seconds * kDiesAway;
    return Faded(Render(seconds, [&](float t) {
        // A tone an octave up bends the phase, and its share fades with the decay, so the bell
        // starts bright and ends as a pure sine.
        return Sine(hz * t + 0.22f * std::exp(-t / decay) * Sine(2 * hz * t)) * Strike(t, 0.002f, decay);
    }));
}

Wave Arpeggio(float seconds, const std::vector<float>& notes, float gap) {
    Wave wave(Frames(seconds));
    float at = 0;
    for (const float note : notes) {
        // Each bell gets only the time that is left, so the last note must start before `seconds`
        // is over.
        Mix(wave, Chime(seconds - at, note), at);
        at += gap;
    }
    return wave;
}

Wave Horn(float seconds, float note) {
    const float hz = NoteHz(note);
    Oscillator first, second(0.3f);
    Filter tone;
    return Render(seconds, [&](float t) {
        const float swell = InverseLerp(0, 0.03f, t) * InverseLerp(seconds, seconds * 0.6f, t);
        // The swell opens the filter as well as the volume, from 1.5 to 5.5 times the note, so the
        // horn is brightest when loudest.
        return tone.LowPass(first.Saw(hz * 0.997f) + second.Saw(hz * 1.003f), hz * (1.5f + 4 * swell)) * swell * 0.5f;
    });
}

Wave Rumble(float seconds, float attack, int seed) {
    Noise noise(seed);
    Filter tone, roll;
    return Render(seconds, [&](float t) {
        const float surge = 1 + 35 * roll.LowPass(noise(), 6);
        // The cutoff falls from 2710 Hz towards 110, while the gain climbs to 4 over the first
        // half second as the noise loses its highs.
        const float blast =
            tone.LowPass(noise(), 110 + 2600 * std::exp(-t / 0.16f)) * (1 + 3 * InverseLerp(0, 0.5f, t));
        return std::tanh(3 * blast * surge) * Strike(t, attack, seconds * 0.25f) *
               InverseLerp(seconds, seconds * 0.7f, t);
    });
}

} // namespace ruvo::art::synth
