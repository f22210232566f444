#pragma once

#include "art/sound/Synth.h"

/// Short sounds that the effects are put together from.
namespace ruvo::art::synth {

/// Noise through a band that sweeps from one frequency to another as it dies away.
Wave Whoosh(float seconds, float fromHz, float toHz, float attack, int seed = 1);
/// A low knock whose pitch drops to `hz`.
Wave Thump(float seconds, float hz);
/// Struck metal: partials that are not in tune with each other.
Wave Clank(float seconds, float hz, int seed = 1);
/// A soft bell.
Wave Chime(float seconds, float note);
/// Bells one after another, `gap` apart.
Wave Arpeggio(float seconds, const std::vector<float>& notes, float gap);
/// A bright, brassy note that is held for its length.
Wave Horn(float seconds, float note);
/// A blast that grows duller as it rolls away.
Wave Rumble(float seconds, float attack, int seed);

} // namespace ruvo::art::synth
