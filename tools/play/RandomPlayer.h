#pragma once

#include "engine/core/Random.h"
#include "play/Session.h"

namespace ruvo::play {

/// Plays without a plan, to find what breaks: taps whatever can be tapped, types, drags, drives, minimises, restarts,
/// and lets the clock jump and the server come and go. The same seed does the same.
class RandomPlayer {
public:
    RandomPlayer(Session& game, std::uint64_t seed) : game_(game), random_(seed) {}

    /// For that many simulated seconds. Throws a `PlayError` when a balance turns negative.
    void Play(double seconds);
    /// Leaves whatever is open, by the buttons and keys that a player has. False when the main menu never shows.
    bool FindMainMenu();

private:
    void Act();
    void TapAnything();
    void TypeAnything();
    void Drive();
    void Disturb();
    void Pass(double seconds);

    Session& game_;
    RandomStream random_;
    double played_ = 0;
};

} // namespace ruvo::play
