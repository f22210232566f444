#pragma once

#include "engine/audio/AudioClip.h"

/// Every sound of the game, synthesised. Asking for a clip is cheap: its samples are made when first heard.
namespace ruvo::art {

/// The loops are meant for pitches of 0.65 (idle) to 1.75 (the red line).
struct EngineClips {
    ClipPtr start, onLoad, offLoad, idle;
};
/// `carClass` runs from 0 (D, a small four-cylinder) to 4 (S, a twelve).
EngineClips EngineSound(int carClass);

enum class Sound {
    // Loops
    Skid,
    SkidGravel,
    Wind,
    Brake,
    Reverse,
    Nitro,
    Turbo,
    Jet,
    Siren,
    Rain,
    // One-shots
    GearShift,
    Crash,
    BlowOff,
    ExhaustFlame,
    Explosion,
    BallKick,
    Goal,
    Count
};
/// A one-shot's variants differ a little from each other.
ClipPtr SoundClip(Sound sound, int variant = 0);
/// Three variants, to draw from.
std::vector<ClipPtr> SoundVariants(Sound sound);

/// The 26 effects that are played by number.
std::vector<ClipPtr> NumberedEffects();

ClipPtr MenuMusic();
ClipPtr RaceMusic();

} // namespace ruvo::art
