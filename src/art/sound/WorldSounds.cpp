/*
 * Builds the clips for `Sound` from a table of recipes, each with a length, a peak and a function
 * that renders a wave from a seed. The functions layer simple noises with `Mix`; their gains
 * matter only against each other, since the finished clip is scaled to the recipe's peak.
 * `SoundVariants` makes the clips of the whole table once, one for each seed from 1 to
 * `kVariants`, and `SoundClip` picks from them.
 */
#include "art/sound/Noises.h"
#include "art/sound/Sounds.h"
#include "engine/core/Format.h"

namespace ruvo::art {
namespace {

using namespace synth;

constexpr int kVariants = 3;

/// A band of noise with a wavering whistle over it; most loops are one of these.
struct Hiss {
    float bandHz, resonance;
    float whistleHz = 0, whistle = 0;
    float flutterHz = 0, flutter = 0; ///< a tremor in the loudness, and its depth

    Wave operator()(float seconds, int seed) const {
        Noise noise(seed);
        Filter band, drift;
        Oscillator pipe, overtone;
        return Render(seconds, [&](float t) {
            // Noise below about 25 Hz moves slowly round 0, so the pitch drifts round `whistleHz`.
            // It draws from the same stream as the band below, so the order of the two calls is
            // part of the sound.
            const float waver = 1 + drift.LowPass(noise(), 25);
            const float tone = pipe.Sine(whistleHz * waver) + 0.35f * overtone.Sine(whistleHz * 2.03f * waver);
            // A flutter of 0.2 swings the loudness between 0.8 and 1.2; the default of 0 leaves it
            // steady.
            return (band.BandPass(noise(), bandHz, resonance) + whistle * tone) * (1 + flutter * Sine(flutterHz * t));
        });
    }
};

Wave Siren(float seconds, int) {
    Oscillator horn;
    Filter tone;
    // The pitch sweeps between 620 and 1280 Hz once in 2 seconds. The recipe is 2 seconds long
    // too, so the excess that `Loop` blends in has the pitch of the beginning.
    return Render(seconds, [&](float t) { return tone.LowPass(horn.Saw(950 + 330 * Sine(t / 2)), 2200); });
}

Wave Rain(float seconds, int seed) {
    constexpr int kDropsPerSecond = 45;
    RandomStream random(seed);
    Wave wave = Hiss{3200, 0.45f}(seconds, seed);
    // `Loop` asks for 4.1 seconds of the 4-second recipe, which makes 185 drops. The part of a
    // drop that passes the end is left out.
    for (int i = 0; i < seconds * kDropsPerSecond; ++i) {
        const float hz = random.Float(1200, 5000), at = random.Float(0, seconds);
        Mix(wave, Whoosh(0.03f, hz, hz * 0.6f, 0.001f, i), at, random.Float(0.3f, 1.4f));
    }
    return wave;
}

Wave GearShift(float seconds, int seed) {
    Wave wave = Thump(seconds, 85);
    Mix(wave, Clank(0.08f, 700, seed), 0.05f, 0.8f);
    return wave;
}

Wave Crash(float seconds, int seed) {
    constexpr int kFragments = 9;
    RandomStream random(seed);
    Wave wave = Thump(seconds, 52);
    Mix(wave, Whoosh(seconds * 0.7f, 2400, 350, 0.002f, seed), 0, 1.6f);
    for (int i = 0; i < kFragments; ++i) {
        // The first fragment starts at 0 and later ones may scatter further, up to 0.32 s for the
        // last. That one also has 4.2 times the base pitch and a gain of 0.2.
        const float at = random.Float(0, 0.04f) * i, hz = random.Float(180, 400) * (1 + 0.4f * i);
        Mix(wave, Clank(0.35f, hz, seed + i), at, 1 / (1 + 0.5f * i));
    }
    return wave;
}

Wave BlowOff(float seconds, int seed) { return Whoosh(seconds, 5200.0f + 500 * seed, 1800, 0.012f, seed); }

Wave ExhaustFlame(float seconds, int seed) {
    RandomStream random(seed);
    Wave wave(Frames(seconds));
    // In a clip of 0.5 s the pops start within the first 0.25 s, which leaves room for the last to
    // die away.
    for (float at = 0; at < seconds / 2; at += random.Float(0.05f, 0.13f)) {
        Mix(wave, Thump(0.14f, random.Float(70, 110)), at, 1 - at);
        Mix(wave, Whoosh(0.1f, 1500, 300, 0.001f, seed), at, 2 * (1 - at));
    }
    return wave;
}

Wave Explosion(float seconds, int seed) {
    Wave wave = Rumble(seconds, 0.003f, seed);
    Mix(wave, Thump(0.9f, 42), 0);
    return wave;
}

Wave BallKick(float seconds, int seed) {
    Wave wave = Thump(seconds, 115.0f + 8 * seed);
    Mix(wave, Whoosh(0.05f, 1400, 600, 0.001f, seed), 0);
    return wave;
}

/// A stadium horn over a cheering crowd.
Wave Goal(float seconds, int seed) {
    Wave wave = Whoosh(seconds, 900, 1500, 0.5f, seed);
    for (const float note : {58, 62, 65}) Mix(wave, Horn(1.1f, note), 0, 0.25f);
    return wave;
}

struct Recipe {
    const char* name;
    float seconds, peak;
    bool loops;
    std::function<Wave(float seconds, int seed)> make;
};

/// In the order of `Sound`.
std::vector<Recipe> Recipes() {
    // Rows are found by the number of their `Sound`, so a new sound needs its row at the same
    // position as its enumerator.
    return {
        {"skid", 1.4f, 0.6f, true, Hiss{1500, 2.5f, 980, 0.2f, 30, 0.2f}},
        {"gravel", 1.4f, 0.6f, true, Hiss{650, 0.6f, 0, 0, 25, 0.4f}},
        {"wind", 3, 0.6f, true, Hiss{330, 0.8f, 0, 0, 1, 0.15f}},
        {"brake", 1, 0.3f, true, Hiss{3300, 6, 2700, 0.08f}},
        {"reverse", 1, 0.35f, true, Hiss{700, 4, 520, 0.25f, 20, 0.25f}},
        {"nitro", 1.4f, 0.7f, true, Hiss{1100, 0.35f, 70, 0.12f, 35, 0.2f}},
        {"turbo", 1, 0.3f, true, Hiss{4200, 3, 3100, 0.12f}},
        {"jet", 1.4f, 0.6f, true, Hiss{480, 0.5f, 1750, 0.025f}},
        {"siren", 2, 0.45f, true, Siren},
        {"rain", 4, 0.55f, true, Rain},
        {"gear shift", 0.22f, 0.5f, false, GearShift},
        {"crash", 0.9f, 0.9f, false, Crash},
        {"blow-off", 0.5f, 0.5f, false, BlowOff},
        {"exhaust flame", 0.5f, 0.75f, false, ExhaustFlame},
        {"explosion", 1.5f, 0.9f, false, Explosion},
        {"ball kick", 0.3f, 0.8f, false, BallKick},
        {"goal", 2.4f, 0.8f, false, Goal},
    };
}

} // namespace

std::vector<ClipPtr> SoundVariants(Sound sound) {
    static const auto kClips = [] {
        std::vector<std::vector<ClipPtr>> clips;
        for (const Recipe& recipe : Recipes()) {
            auto& variants = clips.emplace_back();
            for (int seed = 1; seed <= kVariants; ++seed) {
                // Copies the function and the seed, because the table is gone by the time the
                // samples are made.
                const auto make = [make = recipe.make, seed](float seconds) { return make(seconds, seed); };
                variants.push_back((recipe.loops ? Loop : OneShot)(Format("{} {}", recipe.name, seed), recipe.seconds,
                                                                   recipe.peak, make));
            }
        }
        return clips;
    }();
    return kClips.at(static_cast<std::size_t>(sound));
}

// Taking the remainder first brings any number into -2..2, and the absolute value then gives a
// valid index: -4 becomes -1, then 1.
ClipPtr SoundClip(Sound sound, int variant) { return SoundVariants(sound)[std::abs(variant % kVariants)]; }

} // namespace ruvo::art
