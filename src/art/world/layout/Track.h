#pragma once

#include "art/world/layout/WorldSpec.h"

namespace ruvo::art {

inline constexpr int kTrackCount = 12;
/// The tracks' regions are squares of this side, in a ring round the city.
inline constexpr float kRegionSize = 1800;
inline constexpr float kTrackHalf = 12;
inline constexpr float kTrackWall = 16;

/// A race track's record and the centre line that follows from it.
struct Track {
    /// Throws a `FatalError` that names the track when it cannot be raced on.
    Track(TrackSpec record, int mapId);

    TrackLayout LayOut() const;

    TrackSpec spec;
    Vec3 origin; ///< the middle of its region
    RoadLine line;
};

} // namespace ruvo::art
