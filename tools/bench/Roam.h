#pragma once

namespace ruvo::bench {

/// Something watched on every frame of the roam, which prints its own figures at the end. A new one takes one line
/// in `Roam`.
class RoamProbe {
public:
    virtual ~RoamProbe() = default;
    /// After each frame.
    virtual void Frame() = 0;
    virtual void Report() const = 0;
};

/// Thirty minutes of the city by day, by night and in the rain, for each of three seeds, driven by a restless player
/// through the keys.
void Roam();

} // namespace ruvo::bench
