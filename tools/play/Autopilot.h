#pragma once

namespace ruvo::play {

// PENDING
class Autopilot {
public: /** Before each frame. */
    void Drive() {}
};

} // namespace ruvo::play
