#pragma once

#include "art/world/layout/CityMap.h"
#include "art/world/layout/Track.h"

namespace ruvo::art {

inline constexpr float kTunnelHeight = 9;

/// The records of `assets/world/` with their centre lines: what the layout, the solids and the scenery are made from.
struct WorldMap {
    CityMap city;
    std::vector<Track> tracks;
};

/// Loaded at first use.
const WorldMap& Map();

} // namespace ruvo::art
