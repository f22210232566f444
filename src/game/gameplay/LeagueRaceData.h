#pragma once

namespace ruvo {

inline constexpr int kRaceMapCount = 12;

/// The set-up of a league, versus, free or tutorial race.
struct LeagueRaceData {
    int mapId = 0;      ///< the track, and the marker that starts it
    int lap = 1;        ///< 1 or 2
    float KM = 0;       ///< all laps together
    int dayTime = 0;    ///< 0..3
    int weather = 0;    ///< 0 sunny, 1 cloudy, 2 rainy, 3 thunder
    int trafic = 0;     ///< 0 none .. 3 high
    float bestTime = 0; ///< seconds of the best lap on this track; 0 when there is none
};

} // namespace ruvo
