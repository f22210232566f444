/*
 * Finds the nearest road point and the shortest way along the streets between two points. Route
 * projects both points onto the streets with NearestFoot, lets DirectionsTo work out the
 * junctions' distances to the goal, then walks from junction to junction and collects the streets'
 * points. RouteLength adds up that same route. All of it reads the layout's streets and junctions,
 * which must be filled before, with at least one street.
 */
#include <algorithm>
#include <limits>

#include "art/world/WorldLayout.h"
#include "engine/core/Lists.h"

namespace ruvo::art {
namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();

/// A point on a street's centre line.
struct Foot {
    int street = 0;
    int segment = 0;
    float along = 0; ///< metres from the street's first junction
    Place place;
};

// Distances are compared on the ground, so height plays no part in the choice. On a tie the
// earlier street and segment stay.
Foot NearestFoot(const std::vector<Street>& streets, Vec3 point) {
    Foot best;
    float bestDistance = kNever;
    for (int street = 0; street < Count(streets); ++street) {
        const std::vector<Vec3>& points = streets[street].points;
        float along = 0;
        for (int i = 0; i + 1 < Count(points); ++i) {
            const Vec3 edge = points[i + 1] - points[i];
            const Vec3 foot =
                Lerp(points[i], points[i + 1], Dot(Flat(point - points[i]), edge) / LengthSquared(Flat(edge)));
            if (const float distance = LengthSquared(Flat(foot - point)); distance < bestDistance) {
                bestDistance = distance;
                best = {street, i, along + Distance(points[i], foot), {foot, YawOf(edge)}};
            }
            along += Length(edge);
        }
    }
    return best;
}

/// For every junction, the road distance to a goal and the street to take; -1 where the goal's own street comes next.
struct Directions {
    std::vector<float> distance;
    std::vector<int> street;
};

Directions DirectionsTo(const CityLayout& city, const Foot& goal) {
    Directions ways{std::vector<float>(city.junctions.size(), kNever), std::vector<int>(city.junctions.size(), -1)};
    const Street& last = city.streets[goal.street];
    // Both ends of the goal's street start with their distance along it, and one may still
    // improve. With the goal 90 m along a 100 m street, `from` starts at 90, but another street of
    // 50 m between the two ends brings it down to 10 + 50 = 60.
    ways.distance[last.from] = goal.along;
    ways.distance[last.to] = last.length - goal.along;
    for (bool improved = true; improved;) {
        improved = false;
        for (int i = 0; i < Count(city.streets); ++i) {
            const Street& street = city.streets[i];
            for (auto [here, there] : {std::pair{street.from, street.to}, std::pair{street.to, street.from}}) {
                // An equal distance must not count as better, or the passes would never end. A
                // junction not reached yet stays at infinity and improves no other.
                if (ways.distance[there] + street.length >= ways.distance[here]) continue;
                ways.distance[here] = ways.distance[there] + street.length;
                ways.street[here] = i;
                improved = true;
            }
        }
    }
    return ways;
}

void Append(std::vector<Vec3>& route, Vec3 point) {
    // Streets that meet share a junction point; this test keeps it from entering the route twice.
    if (route.empty() || Distance(route.back(), point) > 0.1f) route.push_back(point);
}

/// The street's points that lie between two of its segments; -1 and the point count stand for its two ends.
void AppendBetween(std::vector<Vec3>& route, const Street& street, int fromSegment, int toSegment) {
    const int last = Count(street.points) - 1;
    // At most one of the two loops runs. On a street of 4 points, segment 0 to 2 gives points 1,
    // 2; segment 2 to 0 gives 2, 1; and -1 to 4 gives all four.
    for (int i = fromSegment + 1; i <= Min(toSegment, last); ++i) Append(route, street.points[i]);
    for (int i = Min(fromSegment, last); i > toSegment; --i) Append(route, street.points[i]);
}

int EndSegment(const Street& street, int junction) { return junction == street.from ? -1 : Count(street.points); }

} // namespace

Place CityLayout::NearestRoad(Vec3 point) const { return NearestFoot(streets, point).place; }

std::vector<Vec3> CityLayout::Route(Vec3 from, Vec3 to) const {
    const Foot start = NearestFoot(streets, from), goal = NearestFoot(streets, to);
    const Street &first = streets[start.street], &last = streets[goal.street];
    std::vector<Vec3> route{start.place.position};
    if (start.street == goal.street) {
        AppendBetween(route, first, start.segment, goal.segment);
    } else {
        const Directions ways = DirectionsTo(*this, goal);
        // Leaves the first street by the end with the shorter total way, on a tie by `to`.
        const bool back =
            start.along + ways.distance[first.from] < first.length - start.along + ways.distance[first.to];
        int junction = back ? first.from : first.to;
        AppendBetween(route, first, start.segment, EndSegment(first, junction));
        // Each step leads to a junction with a smaller distance, so the walk cannot go round in
        // circles.
        while (ways.street[junction] >= 0) {
            const Street& street = streets[ways.street[junction]];
            const int next = junction == street.from ? street.to : street.from;
            AppendBetween(route, street, EndSegment(street, junction), EndSegment(street, next));
            junction = next;
        }
        AppendBetween(route, last, EndSegment(last, junction), goal.segment);
    }
    Append(route, goal.place.position);
    return route;
}

float CityLayout::RouteLength(Vec3 from, Vec3 to) const {
    const std::vector<Vec3> route = Route(from, to);
    float length = 0;
    for (int i = 1; i < Count(route); ++i) length += Distance(route[i - 1], route[i]);
    return length;
}

} // namespace ruvo::art
