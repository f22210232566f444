/*
 * Turns a track record into a race track and rejects one that cannot be raced on. The constructor
 * places the track in its region, builds the closed centre line and has FaultOf judge it; LayOut
 * then derives checkpoints, driver routes, grid and straights from the same line. Most of the work
 * counts in samples, with sample 0 at the start line, and negative distances reach back behind it.
 */
#include "art/world/layout/Track.h"

#include <limits>

#include "engine/core/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Lists.h"

namespace ruvo::art {
namespace {

constexpr float kMinRadius = 60;    // metres: computer drivers do not brake for bends
constexpr float kGridLength = 64;   // metres of straight behind the start line
constexpr float kRegionMargin = 60; // metres between a track and the edge of its region
constexpr int kGridSlots = 8;
constexpr int kMaxCheckpoints = 99;
constexpr int kMaxCheckpointGap = 22; // samples
constexpr int kWaypointGap = 3;
constexpr int kMinStraight = 16;

// Cells count in half regions: -3 gives -2700 m, the middle of a square from -3600 to -1800. The
// twelve squares leave a square of 3600 m free inside the ring. `mapId` must be from 0 to 11.
Vec3 RegionOrigin(int mapId) {
    constexpr Vec2 kCells[kTrackCount] = {{-3, -3}, {-1, -3}, {1, -3}, {3, -3}, {3, -1}, {3, 1},
                                          {3, 3},   {1, 3},   {-1, 3}, {-3, 3}, {-3, 1}, {-3, -1}};
    return OnGround(kCells[mapId] * (kRegionSize / 2));
}

std::string Label(const TrackSpec& spec) { return Format("world/tracks.json: {}", spec.name); }

/// A car that is put back between two checkpoints must land on the asphalt.
bool ChordHolds(const RoadLine& line, int first, int last) {
    const Vec3 a = line.Sample(first).position, b = line.Sample(last).position;
    for (int i = first + 1; i < last; ++i) {
        const Vec3 miss =
            line.Sample(i).position - Lerp(a, b, static_cast<float>(i - first) / static_cast<float>(last - first));
        if (Length(Flat(miss)) > 5.5f || std::abs(miss.y) > 1.5f) return false;
    }
    return true;
}

std::vector<Place> Checkpoints(const RoadLine& line) {
    // The last one stands behind the grid, so that no car starts inside it.
    const int end = line.Segments() - static_cast<int>(kGridLength / line.Step()) - 2;
    std::vector<Place> checkpoints;
    for (int first = 0; first < end;) {
        checkpoints.push_back(line.Sample(first));
        int last = first + 1;
        while (last < end && last - first < kMaxCheckpointGap && ChordHolds(line, first, last + 1)) ++last;
        // If fewer than 4 samples would remain, the rest is halved to avoid a tiny last gap: from
        // 100, with `last` at 122 and `end` at 124, the next checkpoint is 112.
        first = last < end && end - last < 4 ? (first + end) / 2 : last;
    }
    checkpoints.push_back(line.Sample(end));
    return checkpoints;
}

std::vector<Place> Straights(const RoadLine& line) {
    std::vector<Place> middles;
    // The start straight stays clear.
    for (int i = kMinStraight, run = 0; i < line.Segments() - kMinStraight; ++i) {
        // A bend of 0.01 degrees per metre is a radius of about 5.7 km. A run of 20 that breaks
        // off at sample 60 covers 40 to 59 and gives sample 50; a run still open when the loop
        // ends gives none.
        if (std::abs(line.Bend(i)) < 0.01f && line.StretchAt(i) == Stretch::ground) {
            ++run;
        } else {
            if (run >= kMinStraight) middles.push_back(line.Sample(i - run / 2));
            run = 0;
        }
    }
    return middles;
}

/// What keeps the line from being a race track, or nothing.
std::string FaultOf(const Track& track) {
    const RoadLine& line = track.line;
    for (int i = 1; i < Count(track.spec.points); ++i) {
        const float radius = track.spec.points[i][3];
        if (radius > 0 && radius < kMinRadius) return Format("point {} has a radius under {} m", i, kMinRadius);
    }
    if (std::abs(DeltaAngle(line.At(-kGridLength).yaw, line.Sample(0).yaw)) > 1) return "the grid is not on a straight";
    // Samples within about 64 m along the line are near each other by nature and are not compared.
    // Even on the tightest bend allowed, 60 m, a stretch of 64 m has a chord of 61 m, which is
    // above the limit of 48 m used below.
    const int neighbours = static_cast<int>(4 * kTrackWall / line.Step());
    for (int i = 0; i < line.Segments(); i += 2) {
        const Vec3 local = line.Sample(i).position - track.origin;
        if (Max(std::abs(local.x), std::abs(local.z)) > kRegionSize / 2 - kRegionMargin) return "it leaves its region";
        // The upper bound leaves out the same neighbours across the start line: with 500 segments
        // and 8 neighbours, sample 0 is compared with 8 to 490.
        for (int j = i + neighbours; j < Min(line.Segments(), line.Segments() + i - neighbours); j += 2) {
            if (Length(Flat(line.Sample(j).position - line.Sample(i).position)) < 3 * kTrackWall) {
                return Format("it runs into itself near {:.0f}, {:.0f}", local.x, local.z);
            }
        }
    }
    return Count(Checkpoints(line)) > kMaxCheckpoints ? "it needs too many checkpoints" : "";
}

} // namespace

// Members are initialised in the order in which the struct declares them; `spec` and `origin` must
// stay ahead of `line`, which is built from both.
Track::Track(TrackSpec record, int mapId)
    : spec(std::move(record)), origin(RegionOrigin(mapId)), line(spec.points, spec.spans, true, origin, Label(spec)) {
    if (const std::string fault = FaultOf(*this); !fault.empty()) throw FatalError(Label(spec) + ": " + fault);
}

TrackLayout Track::LayOut() const {
    TrackLayout layout;
    layout.name = spec.name;
    layout.length = line.Length();
    layout.halfWidth = kTrackHalf;
    layout.wallHalfWidth = kTrackWall;
    // The sample at Segments() repeats the first one, so it is left out here.
    for (int i = 0; i < line.Segments(); ++i) layout.line.push_back(line.Sample(i));
    layout.checkpoints = Checkpoints(line);
    for (float side : {0.0f, -3.5f, 3.5f}) {
        std::vector<Place>& route = layout.routes.emplace_back();
        // Stopping early keeps the last waypoint at least 2 samples away from the first, where the
        // route starts again.
        for (int i = 0; i < line.Segments() - 1; i += kWaypointGap) route.push_back(line.Sample(i).Moved({side, 0, 0}));
    }
    for (int slot = 0; slot < kGridSlots; ++slot) {
        // Slot 0 stands 12 m behind the start line on the left, slot 1 18 m behind it on the
        // right, and slot 7 54 m behind, still within kGridLength.
        layout.grid.push_back(line.At(-12.0f - 6.0f * static_cast<float>(slot)).Moved({slot % 2 ? 4.0f : -4.0f, 0, 0}));
    }
    layout.straights = Straights(line);
    return layout;
}

Place TrackLayout::NearestOnLine(Vec3 point) const {
    Place nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < Count(line); ++i) {
        // The last point is joined to the first, since the line is a loop.
        const Vec3 from = line[i].position, to = line[(i + 1) % Count(line)].position;
        const Vec3 leg = Flat(to - from);
        // The lower limit on the divisor keeps two equal points from dividing by zero.
        const float along = Clamp01(Dot(Flat(point - from), leg) / Max(Dot(leg, leg), 1e-6f));
        const Vec3 foot = Lerp(from, to, along);
        if (const float distance = Length(Flat(point - foot)); distance < nearestDistance) {
            nearestDistance = distance;
            nearest = {foot, YawOf(to - from)};
        }
    }
    return nearest;
}

} // namespace ruvo::art
