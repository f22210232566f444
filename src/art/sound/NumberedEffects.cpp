/*
 * Builds the list of short game sounds that are known by their position. Small helpers describe
 * families of sounds, and single functions describe the rest; both mix the basic noises into a
 * wave of the length they are given. `OneShot` ties such a recipe to a name, a length and a peak
 * level. The list is put together on the first call and kept for later ones.
 */
#include "art/sound/Noises.h"
#include "art/sound/Sounds.h"

namespace ruvo::art {
namespace {

using namespace synth;

ClipPtr Bells(const char* name, float seconds, float peak, std::vector<float> notes, float gap) {
    // The lambda holds its own copy of the notes, so it doesn't depend on the arguments of this
    // call staying alive.
    return OneShot(name, seconds, peak, [=](float length) { return Arpeggio(length, notes, gap); });
}

ClipPtr Sweep(const char* name, float seconds, float fromHz, float toHz) {
    // The attack takes 0.3 of the length, which is more than the usual decay share, so `Whoosh`
    // makes the decay just as long.
    return OneShot(name, seconds, 0.45f, [=](float length) { return Whoosh(length, fromHz, toHz, length * 0.3f); });
}

/// Short notes, then a held chord.
ClipPtr Fanfare(const char* name, float seconds, std::vector<float> notes, float gap, std::vector<float> chord) {
    return OneShot(name, seconds, 0.7f, [=](float length) {
        // Silence kept free after the chord for the echo to ring in. For "success" five notes take
        // 0.65 s, so the chord lasts 1.9 - 0.65 - 0.2 = 1.05 s. Notes and echo room together must
        // stay shorter than the clip.
        constexpr float kEchoRoom = 0.2f;
        Wave wave(Frames(length));
        float at = 0;
        for (const float note : notes) {
            Mix(wave, Horn(gap, note), at);
            at += gap;
        }
        for (const float note : chord) Mix(wave, Horn(length - at - kEchoRoom, note), at, 0.6f);
        // Comes last, so that the notes and the chord are both echoed.
        Echo(wave, 0.11f, 0.25f);
        return wave;
    });
}

// Higher variants build up more slowly, last longer and echo later: variant 0 has an attack of
// 0.02 s in 3.5 s, variant 3 one of 0.26 s in 5 s.
ClipPtr Thunder(int variant) {
    return OneShot("thunder", 3.5f + 0.5f * variant, 0.9f, [variant](float length) {
        Wave wave = Rumble(length, 0.02f + 0.08f * variant, 10 + variant);
        Echo(wave, 0.23f + 0.05f * variant, 0.4f);
        return wave;
    });
}

ClipPtr Burst(int variant) {
    return OneShot("burst", 0.4f, 0.7f, [variant](float length) {
        // Both layers rise with the variant: the knock from 70 to 106 Hz, the start of the hiss
        // from 1500 to 2700 Hz over variants 0 to 3.
        Wave wave = Thump(length, 70.0f + 12 * variant);
        Mix(wave, Whoosh(length, 1500.0f + 400 * variant, 250, 0.002f, variant), 0, 2);
        return wave;
    });
}

/// "3", "2" and "1" a second apart, then a higher note for "GO!!!".
Wave Countdown(float seconds) {
    Wave wave(Frames(seconds));
    for (const float at : {0, 1, 2}) Mix(wave, Horn(0.28f, 69), at);
    // An octave above the count, with a fifth on top. These notes end at 3.8 s whatever `seconds`
    // is, so the clip has to last at least that long.
    for (const float note : {81, 88}) Mix(wave, Horn(0.8f, note), 3, 0.7f);
    return wave;
}

/// An air wrench.
Wave Ratchet(float seconds) {
    constexpr int kBlows = 9;
    constexpr float kGap = 0.035f;
    Wave wave = Whoosh(seconds, 2500, 4500, 0.1f);
    // Every blow lasts 0.06 s but the next comes after 0.035, so they overlap. The blow's number
    // is also its seed, which varies the metal.
    for (int i = 0; i < kBlows; ++i) Mix(wave, Clank(0.06f, 800.0f + 45 * i, i), kGap * i, 2);
    // Lands one gap after the last blow, at 0.315 s, as the nut seats.
    Mix(wave, Thump(0.2f, 95), kGap * kBlows);
    return wave;
}

/// A shaken can, then the spray.
Wave SprayPaint(float seconds) {
    Wave wave(Frames(seconds));
    for (const float at : {0.0f, 0.09f}) Mix(wave, Clank(0.06f, 1900), at, 1.5f);
    // Starts just after the second shake has ended at 0.15 s.
    Mix(wave, Whoosh(0.6f, 7500, 6000, 0.2f), 0.16f, 2);
    return wave;
}

Wave ClockTicks(float seconds) {
    Wave wave(Frames(seconds));
    // Two ticks a second, alternating high and low and growing louder: 5 seconds give ten, with
    // gains from 0.6 to 0.96.
    for (int i = 0; i < 2 * seconds; ++i) Mix(wave, Chime(0.2f, i % 2 == 0 ? 88 : 83), 0.5f * i, 0.6f + 0.04f * i);
    return wave;
}

Wave CoinShower(float seconds) {
    constexpr int kCoins = 8;
    RandomStream random;
    Wave wave = Arpeggio(seconds, {83, 88}, 0.08f);
    // The coins start 0.05 s apart, so the last one begins at 0.35 s and is over at 0.6.
    for (int i = 0; i < kCoins; ++i) Mix(wave, Clank(0.25f, random.Float(2200, 3400), i), 0.05f * i, 0.9f);
    return wave;
}

} // namespace

// The position in the list is the effect's number, so an entry inserted or removed shifts all that
// follow. The caller receives a copy of the list, whose pointers lead to the same clips every
// time.
std::vector<ClipPtr> NumberedEffects() {
    static const std::vector<ClipPtr> kEffects = {
        Bells("tap", 0.09f, 0.35f, {84}, 0),                                // 0
        Bells("back", 0.16f, 0.35f, {79, 74}, 0.05f),                       // 1
        Fanfare("cannot pay", 0.55f, {50}, 0.12f, {45, 46}),                // 2
        Bells("purchase", 1, 0.6f, {72, 76, 79, 84, 88}, 0.07f),            // 3
        OneShot("countdown", 3.9f, 0.6f, Countdown),                        // 4
        OneShot("part fitted", 0.6f, 0.6f, Ratchet),                        // 5
        OneShot("paint", 0.8f, 0.45f, SprayPaint),                          // 6
        Sweep("panel opens", 0.3f, 400, 2600),                              // 7
        Sweep("panel closes", 0.3f, 2600, 400),                             // 8
        Bells("upgrade", 0.9f, 0.6f, {60, 67, 72, 76, 79, 84, 91}, 0.045f), // 9
        Thunder(0),
        Thunder(1),
        Thunder(2),
        Thunder(3),                                                              // 10 to 13
        OneShot("time runs out", 5, 0.55f, ClockTicks),                          // 14
        Fanfare("success", 1.9f, {67, 72, 76, 79, 76}, 0.13f, {60, 72, 79, 84}), // 15
        Fanfare("failure", 1.9f, {62, 61, 60}, 0.28f, {47, 54, 59}),             // 16
        Burst(0),
        Burst(1),
        Burst(2),
        Burst(3),                                                                              // 17 to 20
        Bells("pick-up", 0.55f, 0.55f, {83, 88}, 0.08f),                                       // 21
        OneShot("wheel tick", 0.06f, 0.45f, [](float length) { return Clank(length, 1100); }), // 22
        OneShot("coins", 0.8f, 0.55f, CoinShower),                                             // 23
        Bells("invitation", 0.8f, 0.55f, {81, 76, 81}, 0.13f),                                 // 24
        Bells("offer", 1, 0.55f, {74, 81, 78, 86}, 0.1f),                                      // 25
    };
    return kEffects;
}

} // namespace ruvo::art
