#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/core/Scalar.h"

/// The pieces that the sounds are made of. Times are seconds and frequencies hertz.
namespace ruvo::art::synth {

inline constexpr int kRate = 44100;
inline constexpr float kTick = 1.0f / kRate;

/// One channel of samples.
using Wave = std::vector<float>;

inline int Frames(float seconds) { return static_cast<int>(std::lround(seconds * kRate)); }
/// Of a note number: 69 is the A of 440 Hz, and twelve make an octave.
inline float NoteHz(float note) { return 440 * std::exp2((note - 69) / 12); }
inline float Sine(float turns) { return std::sin(2 * kPi * turns); }
/// Rises within `attack`, then falls to about a third in each `decay`.
inline float Strike(float t, float attack, float decay) { return Min(t / attack, 1.0f) * std::exp(-t / decay); }

class Oscillator {
public:
    explicit Oscillator(float phase = 0) : phase_(phase) {}

    float Sine(float hz) { return synth::Sine(Advance(hz)); }
    /// With its edge rounded, so that high notes do not alias.
    float Saw(float hz);

private:
    float Advance(float hz) { return phase_ = Wrap(phase_ + hz * kTick, 1); }

    float phase_;
};

class Noise {
public:
    explicit Noise(int seed = 1) : random_(seed) {}

    float operator()() { return random_.Float(-1, 1); }

private:
    RandomStream random_;
};

/// A two-pole filter whose frequency may sweep. Use one of its outputs for each sample.
class Filter {
public:
    float LowPass(float in, float hz, float resonance = 0.7f);
    /// Passes its centre at full strength.
    float BandPass(float in, float hz, float resonance = 2);
    float HighPass(float in, float hz) { return in - LowPass(in, hz) - band_ / 0.7f; }

private:
    float low_ = 0, band_ = 0, lowState_ = 0, bandState_ = 0;
    float hz_ = 0, gain_ = 0;
};

/// Calls `sample(t)` for each frame.
template <class Sample>
Wave Render(float seconds, Sample sample) {
    Wave wave(Frames(seconds));
    for (std::size_t i = 0; i < wave.size(); ++i) wave[i] = sample(static_cast<float>(i) * kTick);
    return wave;
}

/// Adds `part` from a moment on. What passes the end is left out, or, in a loop, comes round to the beginning.
void Mix(Wave& into, const Wave& part, float at, float gain = 1, bool loops = false);
/// Closes the last few milliseconds, so that a sound cut short does not click.
Wave Faded(Wave wave);
/// Repeats at `delay`, each time `feedback` as loud.
void Echo(Wave& wave, float delay, float feedback, bool loops = false);

/// `peak`, 0..1, is what the loudest sample is scaled to.
AudioClip::Samples Quantise(const std::vector<const Wave*>& channels, float peak);
/// `make` gets the length to fill.
ClipPtr OneShot(std::string name, float seconds, float peak, std::function<Wave(float)> make);
/// `make` is asked for a little more than the length, and the excess is blended into the beginning.
ClipPtr Loop(std::string name, float seconds, float peak, std::function<Wave(float)> make);

} // namespace ruvo::art::synth
