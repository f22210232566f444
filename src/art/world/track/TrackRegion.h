#pragma once

#include "art/world/Solids.h"
#include "art/world/draw/Scenery.h"
#include "art/world/layout/Track.h"

namespace ruvo::art {

/// The asphalt, verges and walls of a track. Nothing beyond the walls is solid.
Solids TrackSolids(const Track& track);
/// Throws a `FatalError` that names the track if it asks for an unknown prop, long before its scenery is planned.
void CheckProps(const TrackSpec& spec);
/// The track must outlive its scenery.
Scenery TrackScenery(const Track& track);

/// The asphalt, kerbs and barriers alone.
void AddRoadway(const Track& track, Scenery& scenery);

} // namespace ruvo::art
