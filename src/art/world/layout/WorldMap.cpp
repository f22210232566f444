/*
 * Loads the city and the tracks and derives the world's layout from them. Both results are kept in
 * function-local statics: the first call of World builds the layout and, through Map, the records
 * it rests on, and later calls return the same objects. Callers therefore need no set order of
 * calls.
 */
#include "art/world/layout/WorldMap.h"

#include "engine/core/Assets.h"
#include "engine/core/Json.h"
#include "engine/core/Lists.h"

namespace ruvo::art {
namespace {

std::vector<Track> LoadTracks() {
    std::vector<Track> tracks;
    for (TrackSpec& spec : LoadAsset<std::array<TrackSpec, kTrackCount>>("world/tracks.json")) {
        // A track's position in the file becomes its map id, as the count is taken before the
        // track is added.
        tracks.emplace_back(std::move(spec), Count(tracks));
    }
    return tracks;
}

/// One box along each tunnel's chord, wide and high enough for its bend and slope.
void AddTunnels(const RoadLine& line, float halfWidth, std::vector<Volume>& tunnels) {
    for (const RoadLine::Span& span : line.Spans()) {
        if (span.kind != Stretch::tunnel) continue;
        const Vec3 a = line.Sample(span.first).position, b = line.Sample(span.last).position;
        const Place middle{(a + b) / 2, YawOf(b - a)};
        float bulge = 0;
        for (int i = span.first; i <= span.last; ++i) {
            bulge = Max(bulge, std::abs(Dot(line.Sample(i).position - a, middle.Right())));
        }
        // With a half width of 16 and a bulge of 5 the box is 42 m wide. It reaches from 1 m below
        // the lower end of the chord to kTunnelHeight - 1 above the higher one.
        const Vec3 size{2 * (halfWidth + bulge), kTunnelHeight + std::abs(b.y - a.y), Length(Flat(b - a))};
        tunnels.push_back({middle.Moved({0, kTunnelHeight / 2 - 1, 0}), size});
    }
}

WorldLayout LayOut(const WorldMap& map) {
    WorldLayout world{LayOutCity(map.city), {}, {}};
    for (const CityRoad& road : map.city.Roads()) AddTunnels(road.line, kStreetHalf, world.tunnels);
    for (const Track& track : map.tracks) {
        world.tracks.push_back(track.LayOut());
        AddTunnels(track.line, kTrackWall, world.tunnels);
    }
    return world;
}

} // namespace

// If loading throws, the static stays unset and the next call tries again.
const WorldMap& Map() {
    static const WorldMap map{CityMap(LoadAsset<CitySpec>("world/city.json")), LoadTracks()};
    return map;
}

const WorldLayout& World() {
    static const WorldLayout world = LayOut(Map());
    return world;
}

} // namespace ruvo::art
