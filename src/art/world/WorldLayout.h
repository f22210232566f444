#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

/// Where everything in the driving world is, as plain data worked out from `assets/world/`. The city lies round the
/// origin (x east, z north); each race track has a region of its own outside it, and no road joins the two.
namespace ruvo::art {

/// A spot on the ground and a level heading.
struct Place {
    Vec3 position;
    float yaw = 0; ///< degrees to the right of +z

    Quat Rotation() const { return Quat::FromEuler(0, yaw, 0); }
    Vec3 Forward() const { return {std::sin(yaw * kDegToRad), 0, std::cos(yaw * kDegToRad)}; }
    Vec3 Right() const { return {std::cos(yaw * kDegToRad), 0, -std::sin(yaw * kDegToRad)}; }
    /// A point given as metres to the right, up and ahead.
    Vec3 Point(Vec3 local) const { return position + Right() * local.x + kUp * local.y + Forward() * local.z; }
    Place Moved(Vec3 local, float turn = 0) const { return {Point(local), yaw + turn}; }
};

/// The heading of a direction.
inline float YawOf(Vec3 direction) { return std::atan2(direction.x, direction.z) * kRadToDeg; }

/// An upright box; `centre.position` is its middle.
struct Volume {
    Place centre;
    Vec3 size;
};

struct TrackLayout {
    std::string name;
    float length = 0;        ///< metres a lap
    float halfWidth = 0;     ///< of the asphalt
    float wallHalfWidth = 0; ///< centre line to either wall: a checkpoint must reach this far
    std::vector<Place> line; ///< the closed centre line, a few metres apart, from the start line on
    /// Number 0 is the start line. The straight line between two neighbours stays on the asphalt.
    std::vector<Place> checkpoints;
    std::vector<std::vector<Place>> routes; ///< AI waypoints: middle, left and right line
    std::vector<Place> grid;                ///< 8 slots behind the start line, pole position first
    std::vector<Place> straights;           ///< middles of the longer straights, for jumps, barrels and speed gates

    /// The foot of a point on the centre line, at the road's height there.
    Place NearestOnLine(Vec3 point) const;
};

/// Where a mission is offered, clear of the traffic lanes.
struct MarkerPlace {
    Place place;
    /// 7 start points in the street for missions that stay in the city: 0 is the player's, the rest lie behind it.
    std::vector<Place> starts;
};

struct ParkingPlace {
    Place bay;                  ///< its middle, facing the way a car drives in
    std::vector<Vec3> approach; ///< a clear way from the street to the middle of the bay
};

/// Grass, lines, goal frames with solid nets, and stands. The way in is at the middle of the left touchline.
struct SoccerPitch {
    Place centre; ///< faces one of the goals
    float length = 0, width = 0;
    Vec3 goalSize; ///< width, height and depth behind the goal line
};

/// A signal for one direction of a street.
struct LightSite {
    Place stop;    ///< the middle of the lanes that it holds, a little before the crossing, facing with the traffic
    int delay = 0; ///< seconds before its first red
};
inline constexpr int kLightPhaseSeconds = 9;

/// A stretch of city road between two junctions.
struct Street {
    int from = 0, to = 0;     ///< indexes into `junctions`
    std::vector<Vec3> points; ///< the centre line, both junctions included
    float length = 0;
};

struct CityLayout {
    static constexpr float kRoadHalfWidth = 9.5f; ///< traffic drives 5 m right of the middle; cars park beyond 7.2 m

    Vec2 low, high; ///< x and z of the corners of the fence round the drivable land
    std::vector<Vec3> junctions;
    std::vector<Street> streets;
    /// One closed loop over the centre line of every street in both directions.
    std::vector<Place> lane;

    std::vector<Place> spawns;        ///< free-ride start points, at least 8
    std::vector<MarkerPlace> markers; ///< 13; the last is at the stadium
    std::vector<Place> goals;         ///< destinations in the middle of the road, all over the city
    std::vector<ParkingPlace> parkingPlaces;
    Volume parkingYard;
    SoccerPitch pitch;
    Place straightStart, straightEnd; ///< the ends of the coast highway, each facing the other
    std::vector<Place> ramps;         ///< the foot of each, facing up it
    std::vector<LightSite> lights;
    Place garageDoor; ///< the middle of the threshold, facing into the building

    /// The nearest point of a centre line, facing along it.
    Place NearestRoad(Vec3 point) const;
    /// The shortest way by road, as centre-line points from the one nearest `from` to the one nearest `to`.
    std::vector<Vec3> Route(Vec3 from, Vec3 to) const;
    float RouteLength(Vec3 from, Vec3 to) const;
    bool Contains(Vec3 point) const {
        return point.x > low.x && point.x < high.x && point.z > low.y && point.z < high.y;
    }
};

struct WorldLayout {
    CityLayout city;
    std::vector<TrackLayout> tracks; ///< by map id
    std::vector<Volume> tunnels;     ///< one each, in the city and on the tracks
};

/// Loaded at first use. A malformed entry throws a `FatalError` that names it.
const WorldLayout& World();

} // namespace ruvo::art
